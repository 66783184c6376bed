/*
 * Shows a toggle's value once at the start, without animation, and again on each change. The
 * sliding follower overrides only how a change is shown.
 */
#include "core/ui/toggle_widgets.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"

namespace glimmora {

void ToggleFollower::OnStart() {
    auto* toggle = Object().Get<Toggle>();
    if (!toggle) return;
    toggle->valueChanged.Subscribe(*this, &ToggleFollower::OnValueChanged);
    Apply(toggle->IsOn());
}

void ColorOnToggle::Apply(bool on) {
    if (target) target->color = on ? onColor : offColor;
}

void EnableOnToggle::Apply(bool on) {
    if (enabled) enabled->SetActive(on);
    if (disabled) disabled->SetActive(!on);
}

void MoveOnToggle::Apply(bool on) {
    if (target) target->rect.position = on ? onPosition : offPosition;
}

void MoveOnToggle::OnValueChanged(bool on) {
    // The old slide must end even when the new value is shown at once, or it would go on moving
    // the target.
    _slide.Kill();
    if (!target || duration <= 0) return Apply(on);
    _slide = Tweens::Move(*target, on ? onPosition : offPosition, duration).Eased(Ease::InOutSine);
}

}  // namespace glimmora
