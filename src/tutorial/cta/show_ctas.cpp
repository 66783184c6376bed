/*
 * Compares the calls to action that the model wants with those shown, and passes the differences
 * to the displayers. Displayers are found once, on creation, and looked up by the dynamic type of
 * an extra. A change of the model adds and removes; a tutorial update only removes what has
 * outlived its step.
 */
#include "tutorial/cta/show_ctas.h"

#include <algorithm>

#include "tutorial/cta/cta_model.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

bool Holds(const CtaList& list, const std::shared_ptr<CtaData>& cta) {
    // Compares pointers, not `CtaData` values, so two entries with the same provider stay
    // distinct.
    return std::ranges::find(list, cta) != list.end();
}

}  // namespace

void ShowCtas::OnCreate() {
    CtaModel::Updated.Subscribe(*this, &ShowCtas::OnCtasUpdated);
    TutorialModel::Updated.Subscribe(*this, &ShowCtas::OnTutorialUpdated);
    RegisterDisplayers(Object());
}

void ShowCtas::RegisterDisplayers(const SceneObject& object) {
    for (AShowCtaExtra* displayer : object.GetAll<AShowCtaExtra>()) {
        if (!_showExtraCtas.emplace(displayer->GetExtraType(), displayer).second) {
            throw std::logic_error(object.Path() + " has a second displayer for one kind of extra.");
        }
    }
    // An inactive child is skipped with its whole subtree, so displayers below it are not
    // registered.
    object.ForEachActiveChild([this](const SceneObject& child) { RegisterDisplayers(child); });
}

AShowCtaExtra* ShowCtas::DisplayerOf(const CtaExtraData& extra) const {
    const auto found = _showExtraCtas.find(typeid(extra));
    return found == _showExtraCtas.end() ? nullptr : found->second.Get();
}

void ShowCtas::OnCtasUpdated() {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): showing one may change the model's list.
    const CtaList wanted = CtaModel::CurrentCtas();
    // Loops over a copy, since `Remove` erases from `_lastCtas`. Removal comes before adding so
    // that targets are released before the new entries ask for them.
    for (const auto& cta : CtaList(_lastCtas)) {
        if (!Holds(wanted, cta)) Remove(cta);
    }
    for (const auto& cta : wanted) {
        if (!Holds(_lastCtas, cta)) Add(cta);
    }
}

// The model keeps what is hidden here, so a step that only appends to it shows that again.
void ShowCtas::OnTutorialUpdated() {
    for (const auto& cta : CtaList(_lastCtas.rbegin(), _lastCtas.rend())) {
        // One stamped with step 2 stays while step 2 is current, and goes at step 3 or on a return
        // to step 1.
        if (cta->ClearOnNextStep && cta->StartStepIndex != TutorialModel::CurrentStepIndex()) Remove(cta);
    }
}

void ShowCtas::Add(const std::shared_ptr<CtaData>& cta) {
    // Noted first, so that what it has drawn can be removed when a later extra fails.
    _lastCtas.push_back(cta);
    for (const auto& extra : cta->extraDatas) {
        if (AShowCtaExtra* displayer = DisplayerOf(*extra)) displayer->AddCta(*cta, *extra);
    }
}

void ShowCtas::Remove(const std::shared_ptr<CtaData>& cta) {
    std::erase(_lastCtas, cta);
    for (const auto& extra : cta->extraDatas) {
        if (AShowCtaExtra* displayer = DisplayerOf(*extra)) displayer->RemoveCta(*cta);
    }
    // Without this return `GetTargets` would throw for an entry that has no provider.
    if (!cta->targetProvider) return;
    for (CtaTarget* target : cta->GetTargets()) target->MarkAsNoLongerTargeted();
}

}  // namespace glimmora
