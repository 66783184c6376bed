/*
 * Passes a button's interactable state on to components that recolour a graphic or show and hide
 * an object.
 */
#include "core/ui/button_widgets.h"

#include "engine/scene/scene_object.h"

namespace glimmora {

void InteractableEventButton::OnStateShown() {
    InteractableChanged.Raise(IsInteractable());
    OnInteractableChanged.Raise(IsInteractable());
}

void ButtonFollower::OnStart() {
    auto* button = Object().Get<InteractableEventButton>();
    if (!button) return;
    button->InteractableChanged.Subscribe(*this, &ButtonFollower::Apply);
    // Changes before the subscription were missed, so the present state is applied once by hand.
    Apply(button->IsInteractable());
}

void ColorOnState::OnStart() {
    if (!target) return Destroy();
    // Must come before the base call, which applies the state at once and may overwrite the
    // colour.
    _startColor = target->color;
    ButtonFollower::OnStart();
}

void ColorOnState::Apply(bool interactable) {
    if (target) target->color = interactable ? _startColor : disabledColor;
}

void EnableOnButtonState::Apply(bool interactable) {
    if (target) target->SetActive(interactable != reverse);
}

}  // namespace glimmora
