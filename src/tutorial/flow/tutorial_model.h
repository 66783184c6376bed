#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "tutorial/flow/tutorial_flags.h"

namespace glimmora {

struct TutorialSequence;
struct TutorialStep;

/// The name of the first-time tutorial.
inline constexpr std::string_view kFtue = "ftue";

/// Where the tutorial stands. Screens query it and `TutorialManager` moves it on. Whether a tutorial is
/// finished, and its checkpoint, are kept in the preferences.
namespace TutorialModel {

/// Raised before the actions of each step, after those of a step that was advanced to, and when the
/// tutorial has ended.
inline Event<> Updated;

bool IsInTutorial();
int CurrentStepIndex();
const std::string& CurrentTutorialName();

bool IsTutorialFinished(std::string_view name);
void SetTutorialFinished(std::string_view name);

/// A flag counts only while a tutorial runs.
template <class T>
bool GetFlag(T flag) {
    return IsInTutorial() && FlagManager<T>::GetFlag(flag);
}

/// Runs the sequence from its stored checkpoint, without raising `Updated`.
void StartTutorial(std::shared_ptr<const TutorialSequence> sequence, std::string name);

// These throw `std::logic_error` until a tutorial has been started.

int TutorialCheckpoint();
void SetTutorialCheckpoint(int stepIndex);
/// Null past the last step.
const TutorialStep* GetCurrentStep();
/// The steps up to and including the current one.
std::span<const TutorialStep> GetPastTutorialSteps();
bool HasReachedLastStep();
/// Enters the next step, storing it if it is a checkpoint; false when there is none.
bool TryNextStep();
std::string TutorialLastScene();

/// Stores nothing and answers false when no tutorial runs.
bool TrySetTutorialLastScene(std::string_view scene);

/// Ends the tutorial for good.
void FinishTutorial();
/// Ends it for this run only: the next start resumes at the checkpoint.
void AbandonTutorial();

inline void DispatchUpdate() {
    Updated.Raise();
}

}  // namespace TutorialModel
}  // namespace glimmora
