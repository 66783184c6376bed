/*
 * Makes tutorial steps wait, either for a time or for a condition. A timed wait is the returned
 * task itself, while a conditional one returns a finished task and moves the tutorial on through
 * WaitFor.
 */
#include "tutorial/actions/wait_actions.h"

#include <algorithm>

#include "engine/async/delay.h"
#include "engine/scene/scenes.h"
#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {

Task<> WaitForSeconds::Process(bool) {
    // Cuts to whole milliseconds: 1.2345 seconds becomes 1234 and then 1.234.
    const double milliseconds = std::trunc(seconds * 1000);
    return Delay(milliseconds / 1000);
}

Task<> AWaitForAction::Process(bool isReplay) {
    if (isReplay) return CompletedTask();
    _stepIndex = TutorialModel::CurrentStepIndex();
    if (checkInstant && CheckValue()) {
        WaitFor();
    } else {
        Register();
    }
    return CompletedTask();
}

void AWaitForAction::WaitFor() {
    // A call that comes after the tutorial has left the step recorded in Process is ignored.
    if (_stepIndex != TutorialModel::CurrentStepIndex() || !CheckValue()) return;
    // Done before the move, so that an event raised during it does not set off this action again.
    Unregister();
    TutorialManager::Instance->GoToNextStep().Forget();
}

WaitForSceneTransition::WaitForSceneTransition() : WaitForEvent(Scenes::ActiveChanged()) {}

bool WaitForSceneTransition::CheckValue() const {
    return std::ranges::find(values, Scenes::ActiveName()) != values.end();
}

std::string WaitForSceneTransition::ToString() const {
    std::string text = TutorialAction::ToString() + " => ";
    for (const std::string& scene : values) text += scene + ", ";
    return text;
}

}  // namespace glimmora
