/*
 * Draws a bar of steps, glides it one step further and reports when it is full.
 */
#include "board/ending/step_bar.h"

#include <fmt/core.h>

namespace glimmora {

void StepBar::Show(int progress) {
    // Both sides are cast because whole-number division would give 0 until the bar is full; 3 of 5
    // gives 0.6.
    view.progressBar->fillAmount = static_cast<float>(progress) / static_cast<float>(_steps);
    if (view.progressText)
        view.progressText->text = fmt::format("{}{}{}", progress, view.countSeparator, _steps);
}

Routine StepBar::IncreaseProgressBar(int progress) {
    // `progress` counts the new step, so it starts at 1. For 3 of 5 the bar begins at 0.4 and
    // glides to 0.6.
    Show(progress - 1);
    co_await Seconds(2.5);

    const float start = view.progressBar->fillAmount;
    for (float t = 0; t < 1; t += 1.5f * Clock::Delta()) {
        view.progressBar->fillAmount = start + _curves.smoothEnd(t) / static_cast<float>(_steps);
        co_await NextFrame();
    }
    // Only now does the text move on to the new count.
    Show(progress);
    if (progress < _steps) co_return;

    co_await Seconds(0.8);
    filled.Raise();
}

Routine StepBar::BlinkProgressBar() {
    co_await Seconds(1);
    for (float t = 0; t < 1; t += 1.5f * Clock::Delta()) {
        for (const Ref<Image>& glow : view.blinkProgressBar) {
            glow->Rect().scale = {1 + 0.4f * t, 1 + 1.2f * t};
            glow->color.a = 1 - t;
        }
        co_await NextFrame();
    }
    for (const Ref<Image>& glow : view.blinkProgressBar) glow->Object().SetActive(false);
}

}  // namespace glimmora
