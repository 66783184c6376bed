/*
 * Checks the no-ads flag, the remote configuration and the first launch, and returns the first
 * reason that applies. The order of the checks therefore decides which reason a caller sees.
 */
#include "sdk/ads/display_rules.h"

#include "engine/base/clock.h"

namespace glimmora {

AdRefusal InterstitialRefusal(const IAdContext& context, bool bypassRemoteConfigRules) {
    if (context.HasNoAds()) return AdRefusal::NoAds;
    const RemoteConfigData& config = context.RemoteConfig();
    if (!config.ShowInterstitial()) return AdRefusal::SwitchedOff;
    if (!context.IsFirstLaunch()) return AdRefusal::None;
    if (!config.InterstitialFirstSession()) return AdRefusal::FirstSession;
    // The delay ends when the clock reaches it: with a delay of 60, a time of 59 is refused and 60
    // passes.
    const bool tooEarly = !bypassRemoteConfigRules && Clock::RealTime() < config.AdDelayFirstSession();
    return tooEarly ? AdRefusal::FirstSessionDelay : AdRefusal::None;
}

AdRefusal BannerRefusal(const IAdContext& context, bool bypassRemoteConfigRules) {
    if (!bypassRemoteConfigRules) {
        const RemoteConfigData& config = context.RemoteConfig();
        if (!config.ShowBanner()) return AdRefusal::SwitchedOff;
        if (!config.BannerFirstSession() && context.IsFirstLaunch()) return AdRefusal::FirstSession;
    }
    // Checked last, so a banner that is also switched off reports `SwitchedOff`, where an
    // interstitial would report `NoAds`.
    return context.HasNoAds() ? AdRefusal::NoAds : AdRefusal::None;
}

}  // namespace glimmora
