/*
 * Runs the intro as routines: PopButtons hides the buttons, then awaits one Pop after another,
 * while a Burst runs beside its button's Pop without delaying it. The bursts share one emitter,
 * which moves along with the turn. PopProfile is started by its caller, not by OnEnable.
 */
#include "meta/animation/intro_animation.h"

#include "engine/base/clock.h"

namespace glimmora {
namespace {

constexpr float kButtonDelay = 0.1f;
constexpr float kButtonPopRate = 5;
constexpr float kProfileDelay = 0.3f;
constexpr float kProfilePopRate = 3;
constexpr int kBurstParticles = 15;
constexpr float kBurstSeconds = 0.2f;

}  // namespace

void IntroAnimation::OnEnable() {
    StartRoutine(PopButtons());
    instance = this;
}

Routine IntroAnimation::PopButtons() {
    // Every button is hidden before the first wait, so none shows at full size ahead of its turn.
    for (const PopButton& button : popButtons) {
        if (button.rect) button.rect->rect.scale = {};
    }
    co_await Seconds(kButtonDelay);
    for (const PopButton& button : popButtons) {
        if (!button.rect || !button.rect->IsActive()) continue;
        if (button.withParticules && particleSystem) {
            StartRoutine(
                Burst(button.rect->Extent(), button.rect->ScreenPosition(), kBurstParticles, kBurstSeconds));
        }
        co_await Pop(button.rect, kButtonPopRate);
    }
}

Routine IntroAnimation::PopProfile() {
    profileCircle->rect.scale = {};
    co_await Seconds(kProfileDelay);
    co_await Pop(profileCircle, kProfilePopRate);
}

Routine IntroAnimation::Pop(Ref<SceneObject> object, float perSecond) {
    // The rate is the inverse of the duration: 5 per second gives a pop of 0.2 s.
    for (float t = 0; t < 1; t += perSecond * Clock::Delta()) {
        object->rect.scale = Vec2(popCurve(t));
        co_await NextFrame();
    }
    // The loop leaves before the curve is read at 1, so the final scale is set exactly here.
    object->rect.scale = Vec2(1);
}

Routine IntroAnimation::Burst(Vec2 size, Vec2 screenPosition, int amount, float duration) {
    particleSystem->Object().SetScreenPosition(screenPosition);
    particleSystem->area = size;
    co_await NextFrame();
    int emitted = 0;
    for (float t = 0; t < 1; t += Clock::Delta() / duration) {
        // Emits what is due by now less what is already out: of 15 particles, 6 are due at t =
        // 0.4, so 4 already out leave 2. The minimum of 1 makes `amount` a target, not a cap.
        const int count = std::max(RoundToInt(t * static_cast<float>(amount)) - emitted, 1);
        // A paused game would pile them up without end.
        if (Clock::Delta() > 0) {
            particleSystem->Emit(count);
            emitted += count;
        }
        co_await NextFrame();
    }
}

}  // namespace glimmora
