/*
 * Keeps the queued messages and an index into them. Moving on only advances the index, so messages
 * already shown stay in the list until `ClearGuidances` empties it.
 */
#include "tutorial/guidance/guidance_model.h"

namespace glimmora::GuidanceModel {
namespace {

GuidanceList currentGuidances;
std::size_t currentIndex = 0;

}  // namespace

void AddGuidances(int step, const GuidanceList& data) {
    for (const auto& guidance : data) {
        guidance->StartStepIndex = step;
        currentGuidances.push_back(guidance);
    }
    currentIndex = 0;
    // The index is reset before the events, since their listeners ask for the current message.
    Updated.Raise();
    Opened.Raise(CurrentGuidance());
}

void ClearGuidances() {
    currentGuidances.clear();
    currentIndex = 0;
    Updated.Raise();
}

std::shared_ptr<const AGuidanceData> CurrentGuidance() {
    return currentIndex < currentGuidances.size() ? currentGuidances[currentIndex] : nullptr;
}

int CurrentGuidanceIndex() {
    return static_cast<int>(currentIndex);
}

bool GoToNextGuidance() {
    const auto left = CurrentGuidance();
    // Keeps the index from going further than one past the end, however often this is called.
    if (!left) return false;
    // Decided before the event, whose listeners may queue the messages of the next step.
    const bool hasNext = ++currentIndex < currentGuidances.size();
    if (!hasNext) Closed.Raise(left);
    return hasNext;
}

}  // namespace glimmora::GuidanceModel
