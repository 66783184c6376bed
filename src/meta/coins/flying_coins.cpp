/*
 * Moves a coin into the counter's layout without a visible jump, then flies it to the landing
 * place frame by frame.
 */
#include "meta/coins/flying_coins.h"

#include "engine/base/clock.h"

namespace glimmora::FlyingCoins {

Routine MoveCoinToCoinContainer(Ref<SceneObject> coin, Ref<SceneObject> counter, Curve progress) {
    constexpr float kFlightsPerSecond = 1.5f;
    constexpr Vec2 kLandingPosition{45, 0};
    constexpr Vec2 kLandingSize{50, 50};

    // Kept because the new parent and anchors would shift the coin; it is put back after both have
    // changed.
    const Vec2 onScreen = coin->ScreenPosition();
    coin->SetParent(*counter);
    coin->rect.anchorMin = coin->rect.anchorMax = Anchor::kLeft;
    coin->SetScreenPosition(onScreen);

    // Taken after the move, so start and landing are measured in the same layout.
    const RectTransform start = coin->rect;
    // A flight lasts 1 / 1.5, about 0.67 s. The curve shapes the position only; the size changes
    // evenly.
    for (float t = 0; t < 1; t += kFlightsPerSecond * Clock::Delta()) {
        coin->rect.position = Lerp(start.position, kLandingPosition, progress(t));
        coin->rect.size = Lerp(start.size, kLandingSize, t);
        co_await NextFrame();
    }
    coin->Destroy();
}

}  // namespace glimmora::FlyingCoins
