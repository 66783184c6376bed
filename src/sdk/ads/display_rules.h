#pragma once

#include "sdk/ads/ad_context.h"

namespace glimmora {

/// Why an ad may not be shown now. Rewarded ads are never refused.
enum class AdRefusal { None, NoAds, SwitchedOff, FirstSession, FirstSessionDelay };

/// Bypassing skips only the first-session delay.
AdRefusal InterstitialRefusal(const IAdContext& context, bool bypassRemoteConfigRules);
/// Bypassing skips everything but the no-ads flag.
AdRefusal BannerRefusal(const IAdContext& context, bool bypassRemoteConfigRules);

}  // namespace glimmora
