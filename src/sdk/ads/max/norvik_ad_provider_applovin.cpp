/*
 * Passes on the user id and the floor settings once the SDK is up, and picks the loader for each
 * ad format. UnitsOf is given the format's floor switch, and an empty dynamic unit in its answer
 * leads to the single loader, a filled one to the dual-track loader. The choice is made at
 * creation, so a later change of the settings does not swap the loader of an existing ad.
 */
#include "sdk/ads/max/norvik_ad_provider_applovin.h"

#include "sdk/ads/dynamic_bidding_manager.h"
#include "sdk/ads/max/max_dual_track_loader.h"
#include "sdk/ads/max/max_single_loader.h"
#include "sdk/ads/max/norvik_banner_applovin.h"
#include "sdk/sdk_log.h"

namespace glimmora {

void NorvikAdProviderApplovin::OnSdkInitialized() {
    Clients::Max().SetUserId(Environment().context.AnalyticsUserId());
    SetupDynamicBiddingConfig();
}

void NorvikAdProviderApplovin::SetupDynamicBiddingConfig() const {
    // Loaded before the switches below are read, so that they are logged with this config in
    // place.
    DynamicBiddingManager::LoadConfigFromJson(
        Environment().context.RemoteConfig().DynamicBiddingFloorConfig());
    const auto logSwitch = [this](std::string_view format, AdUnitType type) {
        SdkLog::Info("{} Dynamic Bidding Floor Enabled: {}", format, Strings::BoolText(HasFloors(type)));
    };
    logSwitch("Banner", AdUnitType::BANNER);
    logSwitch("Interstitial", AdUnitType::INTERSTITIAL);
    logSwitch("Rewarded", AdUnitType::REWARDED);
}

std::unique_ptr<NorvikInterstitialAd> NorvikAdProviderApplovin::CreateInterstitial(
    const std::string& adUnit) {
    const AdUnitIds units = UnitsOf(AdUnitType::INTERSTITIAL, adUnit, HasFloors(AdUnitType::INTERSTITIAL));
    // With a normal unit alone the ad runs one request; with a dynamic one as well it runs two.
    if (units.dynamic.empty()) return std::make_unique<NorvikInterstitialApplovin>(units, Environment());
    return std::make_unique<NorvikInterstitialApplovinDualTrack>(units, Environment());
}

// A banner gets one MAX unit whatever its floor switch says; here the switch is just logged.
std::unique_ptr<NorvikBannerAd> NorvikAdProviderApplovin::CreateBanner(const std::string& adUnit) {
    const std::string amazonAdUnit = Environment().data.BannerAmazonAdUnit(GetMediation());
    return std::make_unique<NorvikBannerApplovin>(adUnit, amazonAdUnit, Environment());
}

std::unique_ptr<NorvikRewardedAd> NorvikAdProviderApplovin::CreateRewarded(const std::string& adUnit) {
    const AdUnitIds units = UnitsOf(AdUnitType::REWARDED, adUnit, HasFloors(AdUnitType::REWARDED));
    if (units.dynamic.empty()) return std::make_unique<NorvikRewardedApplovin>(units, Environment());
    return std::make_unique<NorvikRewardedApplovinDualTrack>(units, Environment());
}

}  // namespace glimmora
