/*
 * Animates a button with two independent routines: one scales the whole button on press, release
 * and tap, the other swells the title. `_isHeld` joins the press handlers to the per-frame check,
 * so a finger that lifts or slides off brings the button back once.
 */
#include "sdk/connectivity/button_animated.h"

#include "engine/input/input.h"

namespace glimmora {
namespace {

constexpr float kPunchDuration = 0.2f;
constexpr float kPunchStrength = 0.1f;

// Covers the object and everything below it, so icons turn grey along with the background. Null
// clears the material.
void SetMaterialBelow(const SceneObject& object, const std::shared_ptr<Material>& material) {
    if (auto* image = object.Get<Image>()) image->material = material;
    for (const SceneObject* child : object.Children()) SetMaterialBelow(*child, material);
}

}  // namespace

void ButtonAnimated::SetButtonTittle(std::string text) {
    if (buttonTxtTittle) buttonTxtTittle->text = std::move(text);
}

void ButtonAnimated::SetButtonContentTxt(std::string text) {
    if (buttonTxtContent) buttonTxtContent->text = std::move(text);
}

void ButtonAnimated::PunchText() {
    if (!buttonTxtTittle) return;
    // Two punches at once would both write the title's scale.
    _punch.Stop();
    _punch = StartRoutine(Punch());
}

Routine ButtonAnimated::Punch() {
    for (float elapsed = 0; elapsed < kPunchDuration;) {
        elapsed += Clock::RealDelta();
        // Half a sine wave: the scale is 1 at the start, 1.1 after 0.1 seconds and 1 again after
        // 0.2.
        buttonTxtTittle->Rect().scale = Vec2(1 + kPunchStrength * std::sin(kPi * elapsed / kPunchDuration));
        co_await NextFrame();
    }
    // The last frame can overshoot: at 0.21 seconds the sine is negative and the scale about
    // 0.984, so it is set to exactly 1.
    buttonTxtTittle->Rect().scale = Vec2(1);
}

void ButtonAnimated::ToggleButon(bool state) {
    // Both flags are set before the material is checked, so they follow `state` even when this
    // throws. The check applies to enabling as well as disabling.
    _isDisabled = state;
    SetInteractable(!state);
    if (!useGrayScaleMaterial) return;
    if (!grayMaterial) {
        throw std::logic_error("Missing a reference for grey material on this button => " + Object().name);
    }
    SetMaterialBelow(Object(), state ? grayMaterial : nullptr);
}

void ButtonAnimated::OnPress() {
    Button::OnPress();
    _isHeld = IsInteractable();
    if (_isHeld) AnimateTo(scaleFactor);
}

void ButtonAnimated::OnRelease() {
    Button::OnRelease();
    // If the finger has already slid off, OnFrame has cleared the flag and started the return, so
    // nothing restarts here.
    if (std::exchange(_isHeld, false)) AnimateTo(1);
}

void ButtonAnimated::OnTap() {
    if (IsInteractable()) AnimateTo(1, pointerClickCurve);
    Button::OnTap();
}

void ButtonAnimated::OnFrame() {
    Button::OnFrame();
    // Measured at full size, or shrinking from under a finger at the rim would count as the finger leaving.
    const std::optional<Touch>& touch = Input::Raw().touch;
    if (!_isHeld || !touch) return;
    const Box bounds = Object().ScreenBounds();
    // At scale 0.9 a button 100 wide measures 90, and 90 / 0.9 restores 100 around the same
    // centre.
    if (Box::Around(bounds.Center(), bounds.Size() / Rect().scale).Contains(touch->position)) return;
    _isHeld = false;
    AnimateTo(1);
}

void ButtonAnimated::AnimateTo(float scale, const Curve& curve) {
    _scaling.Stop();
    _scaling = StartRoutine(ScaleUnscaled(Object(), scale, duration, curve));
}

}  // namespace glimmora
