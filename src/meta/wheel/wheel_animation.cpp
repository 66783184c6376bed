/*
 * Fills the intro's sequence with growing objects, placed by their start times and not one after
 * another, so that neighbours overlap. The title and its letters set the wheel's start, while the
 * buttons and the last objects have fixed starts that depend on the wheel's type.
 */
#include "meta/wheel/wheel_animation.h"

#include "meta/audio/audio_manager.h"

namespace glimmora {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kWheelSeconds = 0.75f;
constexpr float kLettersStart = 0.25f;
constexpr float kLetterStagger = 0.15f;
constexpr float kSpinButtonsStart = 1.4f;
constexpr float kPremiumButtonStart = 1.7f;
constexpr float kStandardLastStart = 2.2f;
constexpr float kPremiumLastStart = 1.9f;

}  // namespace

void WheelAnimation::Animate() {
    seq.OnStart([] { PlaySound(Sounds::ShowLuckyWheel); });
    seq.Insert(0, GrowIn(*luckyTxt, kPopSeconds));
    float start = kLettersStart;
    for (const Ref<SceneObject>& letter : lettersTxt) {
        seq.Insert(start, GrowIn(*letter, kPopSeconds));
        start += kLetterStagger;
    }
    // `start` is now one stagger after the last letter: with 5 letters they begin at 0.25 to 0.85
    // and the wheel at 1.0.
    seq.Insert(start, GrowIn(*wheel, kWheelSeconds));
    for (const Ref<SceneObject>& button : spinButtons)
        seq.Insert(kSpinButtonsStart, GrowIn(*button, kPopSeconds));

    const bool isStandard = wheelType == WheelType::Standard;
    if (isStandard) seq.Insert(kPremiumButtonStart, GrowIn(*premiumButton, kPopSeconds));
    for (const Ref<SceneObject>& object : lastObjects) {
        // Both starts are the moment the last button is fully grown: 1.7 + 0.5 on the standard
        // wheel, 1.4 + 0.5 on the premium one.
        seq.Insert(isStandard ? kStandardLastStart : kPremiumLastStart,
                   GrowIn(*object, kPopSeconds, Ease::OutQuad));
    }
}

}  // namespace glimmora
