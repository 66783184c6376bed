/*
 * Places both pages by one number: with a width of 1080 and shown at 0.25, the main page stands at
 * -270 and the other at 810.
 */
#include "meta/menu/sliding_page.h"

#include "engine/base/clock.h"

namespace glimmora {
namespace {

constexpr float kSlidesPerSecond = 4;

}  // namespace

void SlidingPage::SlideTo(bool opened) {
    if (opened == _opened) return;
    _opened = opened;
    _sliding.Stop();
    _sliding = StartRoutine(Slide());
}

Routine SlidingPage::Slide() {
    for (float t = 0; t < 1; t += kSlidesPerSecond * Clock::Delta()) {
        Place(_opened ? containerAC(t) : 1 - containerAC(t));
        co_await NextFrame();
    }
    // The loop ends without drawing t at 1, so the exact end position is set here.
    Place(_opened ? 1 : 0);
}

void SlidingPage::Place(float shown) {
    const float width = Object().Extent().x;
    mainPage->rect.position.x = -shown * width;
    page->rect.position.x = (1 - shown) * width;
    page->SetActive(_opened || shown > 0);
}

}  // namespace glimmora
