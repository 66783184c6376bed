/*
 * Opens the panel, then slides its card in from the right while the shade darkens, in a third of a
 * second.
 */
#include "board/ending/sliding_panel.h"

#include "engine/base/clock.h"

namespace glimmora {

void SlidingPanel::Open() {
    Panel::Open();
    StartRoutine(SlideIn());
}

Routine SlidingPanel::SlideIn() {
    constexpr float kShadeAlpha = 0.5f;
    const float start = Object().Extent().x + 0.6f * card->Extent().x;
    for (float t = 0; t < 1; t += 3 * Clock::Delta()) {
        shade->color.a = kShadeAlpha * t;
        card->rect.position.x = start * (1 - smoothEnd(t));
        co_await NextFrame();
    }
    // Exact end values, as the loop stops short of t = 1.
    shade->color.a = kShadeAlpha;
    card->rect.position.x = 0;
}

}  // namespace glimmora
