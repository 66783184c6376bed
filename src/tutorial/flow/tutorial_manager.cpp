/*
 * Starts a tutorial from its checkpoint and runs the actions of its steps one after another. A
 * start replays the earlier steps, then runs the current one live; after that `GoToNextStep` moves
 * on, called from outside or by a step that triggers its successor. What the steps throw ends in
 * `GiveUp`, which abandons the tutorial and clears what it had put up.
 */
#include "tutorial/flow/tutorial_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "tutorial/cta/click_blocker.h"
#include "tutorial/cta/cta_model.h"
#include "tutorial/flow/tutorial_model.h"
#include "tutorial/guidance/guidance_model.h"

namespace glimmora {

void TutorialManager::OnCreate() {
    Instance = this;
    Object().KeepAcrossLoads();
    Scenes::ActiveChanged().Subscribe(*this,
                                      [] { TutorialModel::TrySetTutorialLastScene(Scenes::ActiveName()); });
}

Task<> TutorialManager::StartTutorial(std::string name) {
    Log::Info("StartTutorial {}", name);
    if (TutorialModel::IsTutorialFinished(name)) co_return;
    try {
        co_await Resume(name);
    } catch (...) {
        GiveUp(std::current_exception());
    }
}

Task<> TutorialManager::Resume(std::string name) {
    if (!_settings) {
        throw std::logic_error(
            "Tutorial settings not set. Make sure SetSettings has been called starting a tutorial.");
    }
    TutorialModel::StartTutorial(_settings->GetTutorial(name), name);
    _hasGivenUp = false;
    Log::Info("StartTutorial {}", name);
    if (Observer) Observer->TutorialStartedEvent();

    const auto steps = TutorialModel::GetPastTutorialSteps();
    // Checked before the test for the last step, where 0 >= 0 would mark a tutorial without steps
    // as finished for good.
    if (steps.empty()) {
        throw std::logic_error(
            "There are no past tutorial steps available. Make sure the tutorial setting has steps");
    }
    if (TutorialModel::HasReachedLastStep()) {
        Log::Warning("The checkpoint {} of the tutorial {} is past its last step, so it counts as finished.",
                     TutorialModel::CurrentStepIndex(), name);
        TutorialModel::FinishTutorial();
        co_return;
    }

    // With a checkpoint of 2 the span holds steps 0, 1 and 2: the first two are replayed here, the
    // last is run live below.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (Observer) Observer->TutorialStepEvent(static_cast<int>(i));
        co_await ProcessStepActions(&steps[i], true);
    }
    if (Observer) Observer->TutorialCompletedEvent();
    co_await ProcessStepActions(&steps.back(), false);
}

Task<bool> TutorialManager::GoToNextStep() {
    // The model throws when no tutorial was ever started, so `IsInTutorial` has to be asked first.
    if (!TutorialModel::IsInTutorial() || !TutorialModel::GetCurrentStep()) co_return false;
    // A checkpoint is stored here, before its actions run, so after a failure in them the next
    // start resumes at that step.
    const bool advanced = TutorialModel::TryNextStep();
    try {
        if (advanced) {
            co_await ProcessCurrentStepActions();
        } else {
            TutorialModel::FinishTutorial();
        }
    } catch (...) {
        GiveUp(std::current_exception());
    }
    // Still true when the new step has failed, since it tells just that there was one.
    co_return advanced;
}

Task<> TutorialManager::ProcessCurrentStepActions() {
    co_await ProcessStepActions(TutorialModel::GetCurrentStep(), false);
    TutorialModel::DispatchUpdate();
}

Task<> TutorialManager::ProcessStepActions(const TutorialStep* step, bool isReplay) {
    Log::Info("ProcessStepActions {}", step->ToString());
    if (!step->actions) co_return;
    TutorialModel::DispatchUpdate();

    for (const TutorialActionHolder& holder : *step->actions) {
        // Asked before each action, because another step may have given up while this one was
        // waiting.
        if (_hasGivenUp) co_return;
        if (!holder.enabled) continue;
        if (!holder.action) throw std::logic_error("The entry \"" + holder.name + "\" has no action.");
        co_await holder.action->Process(isReplay);
    }
    // A replay must not trigger: its caller already walks through the steps, and the model's index
    // stands at the checkpoint.
    if (!isReplay && step->IsStepTrigger) co_await GoToNextStep();
}

void TutorialManager::GiveUp(const std::exception_ptr& failure) {
    if (_settings && _settings->IsDebug) Log::Exception(failure);
    if (!TutorialModel::IsInTutorial()) {
        Log::Error("The tutorial cannot run: {}", Log::Describe(failure));
        return;
    }
    Log::Error("The tutorial {} stops at step {}: {}", TutorialModel::CurrentTutorialName(),
               TutorialModel::CurrentStepIndex(), Log::Describe(failure));
    _hasGivenUp = true;
    // Each is tried by itself: the failure may well have come from one of their listeners.
    Log::Guard(TutorialModel::AbandonTutorial);
    Log::Guard(CtaModel::ClearCtas);
    Log::Guard(GuidanceModel::ClearGuidances);
    Log::Guard(UIBlockerModel::Unblock);
    Log::Guard(FlagManager<TutorialFlags>::ClearFlags);
}

}  // namespace glimmora
