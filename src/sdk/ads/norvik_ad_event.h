#pragma once

#include "engine/base/event.h"

/// Hooks through which a game can follow the full-screen ads of either network.
namespace glimmora::NorvikAdEvent {

inline Event<> OnInterstitialAdHidden;
inline Event<> OnInterstitialAdDisplayFailed;
inline Event<> OnInterstitialAdDisplayed;
/// Says whether the reward was earned.
inline Event<bool> OnRewardedAdHidden;
inline Event<> OnRewardedAdDisplay;

}  // namespace glimmora::NorvikAdEvent
