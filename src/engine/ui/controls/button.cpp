/*
 * Derives a button's state from its own flag, the groups above and the press, and announces it
 * only when it differs from the one last shown.
 */
#include "engine/ui/controls/button.h"

#include <utility>

namespace glimmora {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

Button::State Button::CurrentState() const {
    if (!_interactable || !GroupsAllowInteraction()) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

void Button::OnPress() {
    _pressed = true;
    ShowState();
}

void Button::OnRelease() {
    _pressed = false;
    ShowState();
}

void Button::OnTap() {
    if (CurrentState() != State::Disabled) clicked.Raise();
}

void Button::ShowState() {
    const State state = CurrentState();
    // Stored before the event, so a listener that leads back here does not raise it twice.
    if (std::exchange(_shown, state) == state) return;
    stateChanged.Raise(state);
    OnStateShown();
}

}  // namespace glimmora
