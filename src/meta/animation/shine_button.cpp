/*
 * Parks the stripe at its rest position; the routine sweeps it across and returns it there, in an
 * endless loop.
 */
#include "meta/animation/shine_button.h"

#include "engine/base/clock.h"

namespace glimmora {
namespace {

constexpr float kRestX = -300;
constexpr float kSweepLength = 560;
constexpr float kSweepRate = 2;
constexpr float kRestSeconds = 3;

}  // namespace

void ShineButton::OnCreate() {
    shine->rect.position = {kRestX, 0};
}

Routine ShineButton::ShiningRoutine() {
    for (;;) {
        // One sweep lasts 1 / 2 = 0.5 s and moves x from -300 towards 260.
        for (float t = 0; t < 1; t += kSweepRate * Clock::Delta()) {
            shine->rect.position.x = kRestX + t * kSweepLength;
            co_await NextFrame();
        }
        shine->rect.position.x = kRestX;
        co_await Seconds(kRestSeconds);
    }
}

}  // namespace glimmora
