/*
 * Shows the dialog at once, then dims the shade and scales the card frame by frame; at speed 4
 * that takes about a quarter of a second.
 */
#include "meta/popups/pop_panel.h"

#include "engine/base/clock.h"

namespace glimmora {
namespace {

constexpr float kShadeAlpha = 0.5f;

}  // namespace

void PopPanel::Open() {
    if (IsOpened()) return;
    Panel::Open();
    _opening = StartRoutine(Pop());
}

Routine PopPanel::Pop() {
    for (float t = 0; t < 1; t += speed * Clock::Delta()) {
        shade->color = kBlack.WithAlpha(kShadeAlpha * t);
        card->rect.scale = Vec2(popCurve(t));
        co_await NextFrame();
    }
    shade->color = kBlack.WithAlpha(kShadeAlpha);
    card->rect.scale = Vec2(1);
}

}  // namespace glimmora
