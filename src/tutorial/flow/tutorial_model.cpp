/*
 * Holds the current tutorial in file-wide variables and keeps its progress in the preferences.
 * `StartTutorial` sets the sequence that the step functions work on; it stays set after the end,
 * when just the running mark is cleared. The finished mark is keyed by the name given at the
 * start, the checkpoint and the last scene by the sequence's own name.
 */
#include "tutorial/flow/tutorial_model.h"

#include <algorithm>

#include "engine/platform/prefs.h"
#include "tutorial/flow/tutorial_settings.h"

namespace glimmora::TutorialModel {
namespace {

bool running = false;
int stepIndex = 0;
std::shared_ptr<const TutorialSequence> currentSequence;
std::string currentName;

const TutorialSequence& RequireSequence() {
    if (!currentSequence) {
        throw std::logic_error(
            "TutorialSequence is null, make sure you call SetTutorialSequence before calling this method.");
    }
    return *currentSequence;
}

std::string FinishedKey(std::string_view name) {
    return "Tutorial_" + std::string(name);
}

std::string CheckpointKey() {
    return "TutorialCheckpoint_" + RequireSequence().name;
}

std::string LastSceneKey() {
    return "Tutorial_LastScene_" + RequireSequence().name;
}

}  // namespace

bool IsInTutorial() {
    return running;
}

int CurrentStepIndex() {
    return stepIndex;
}

const std::string& CurrentTutorialName() {
    return currentName;
}

bool IsTutorialFinished(std::string_view name) {
    return Prefs::GetInt(FinishedKey(name)) > 0;
}

void SetTutorialFinished(std::string_view name) {
    Prefs::SetInt(FinishedKey(name), 1);
}

void StartTutorial(std::shared_ptr<const TutorialSequence> sequence, std::string name) {
    currentSequence = std::move(sequence);
    // Needs the sequence set above, whose name is part of the key.
    stepIndex = TutorialCheckpoint();
    currentName = std::move(name);
    running = true;
}

int TutorialCheckpoint() {
    return std::max(Prefs::GetInt(CheckpointKey()), 0);
}

void SetTutorialCheckpoint(int index) {
    Prefs::SetInt(CheckpointKey(), index);
}

const TutorialStep* GetCurrentStep() {
    // The test comes first because past the end the span still closes with the last step.
    return HasReachedLastStep() ? nullptr : &GetPastTutorialSteps().back();
}

std::span<const TutorialStep> GetPastTutorialSteps() {
    const std::span steps(RequireSequence().steps);
    // Of 4 steps, index 1 gives the first 2, and index 4, past the end, gives all 4.
    return steps.first(std::min(static_cast<std::size_t>(stepIndex) + 1, steps.size()));
}

bool HasReachedLastStep() {
    return stepIndex >= RequireSequence().StepCount();
}

bool TryNextStep() {
    // Moves on even from the last step, so that `HasReachedLastStep` holds afterwards.
    ++stepIndex;
    const TutorialStep* step = GetCurrentStep();
    if (step && step->IsCheckpoint) SetTutorialCheckpoint(stepIndex);
    return step != nullptr;
}

std::string TutorialLastScene() {
    return Prefs::GetString(LastSceneKey());
}

bool TrySetTutorialLastScene(std::string_view scene) {
    if (running) Prefs::SetString(LastSceneKey(), scene);
    return running;
}

void FinishTutorial() {
    SetTutorialFinished(currentName);
    AbandonTutorial();
}

void AbandonTutorial() {
    // Cleared before the event, so that listeners already see no tutorial running.
    running = false;
    DispatchUpdate();
}

}  // namespace glimmora::TutorialModel
