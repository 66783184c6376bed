#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

/// How won coins fly into a counter, whichever screen sends them. Times are in seconds.
namespace glimmora::FlyingCoins {

inline constexpr int kCount = 5;
inline constexpr float kFirstDelay = 0.5f;
inline constexpr float kInterval = 0.2f;
/// For a counter that is shown only to take them.
inline constexpr float kCounterGrowth = 0.35f;
inline constexpr float kCounterShrinking = 0.25f;

/// Takes the coin from where it is on the screen to the counter's left end, and destroys it there.
Routine MoveCoinToCoinContainer(Ref<SceneObject> coin, Ref<SceneObject> counter, Curve progress);

}  // namespace glimmora::FlyingCoins
