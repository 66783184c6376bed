/*
 * Carries out the immediate tutorial actions by passing their fields to shared models, with the
 * current step's index where something is added or set for that step.
 */
#include "tutorial/actions/screen_actions.h"

#include "tutorial/cta/cta_model.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {

Task<> LiveAction::Process(bool isReplay) {
    if (!isReplay) Act();
    return CompletedTask();
}

Task<> ReplayedAction::Process(bool) {
    Act();
    return CompletedTask();
}

void ShowCtaAction::Act() {
    if (clearPrevious) {
        CtaModel::SetCtas(TutorialModel::CurrentStepIndex(), ctas);
    } else {
        CtaModel::AddCtas(TutorialModel::CurrentStepIndex(), ctas);
    }
}

void CloseCtasAction::Act() {
    CtaModel::ClearCtas();
}

void ShowGuidanceAction::Act() {
    // Clearing comes first, or it would take away the guidances added below.
    if (closePrevious) GuidanceModel::ClearGuidances();
    GuidanceModel::AddGuidances(TutorialModel::CurrentStepIndex(), guidances);
}

void SetBlockClickAction::Act() {
    if (enabled) {
        UIBlockerModel::Block(ignoredTargets);
    } else {
        UIBlockerModel::Unblock();
    }
}

}  // namespace glimmora
