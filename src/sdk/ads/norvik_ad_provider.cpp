/*
 * Looks up the unit ids of one mediation network, builds an ad object for each id that is set, and
 * forwards later calls to those objects. LoadAds must come first: until then, and for a format
 * without an id, the availability and full-screen calls answer false and the banner calls change
 * nothing. The subclass supplies the objects through its Create methods, and can use UnitsOf to
 * complete their ids.
 */
#include "sdk/ads/norvik_ad_provider.h"

#include "engine/base/log.h"
#include "sdk/ads/dynamic_bidding_manager.h"
#include "sdk/sdk_log.h"

namespace glimmora {

void NorvikAdProvider::LoadAds() {
    const bool isMax = _mediation == Mediation::APPLOVIN;
    const std::string_view network = isMax ? "Applovin" : "Admob";
    // An empty banner id under MAX logs "Banner ID is empty, banner won't be initialized", and the
    // other formats still load.
    const auto hasUnit = [isMax](const std::string& adUnit, std::string_view format) {
        if (adUnit.empty()) {
            SdkLog::Warning("{}{} ID is empty, {} won't be initialized", isMax ? "⚠️ " : "", format,
                            Strings::ToLowerAscii(format));
        }
        return !adUnit.empty();
    };
    SdkLog::Info("Loading ads for {}...", network);
    SdkLog::Info("Loading Interstitial ads for {}...", network);

    const NorvikSdkData& data = _environment.data;
    if (const std::string adUnit = data.InterstitialAdUnit(_mediation); hasUnit(adUnit, "Interstitial")) {
        _interstitial = CreateInterstitial(adUnit);
        // The object is stored before it is initialized, so the accessor already returns it to
        // code that runs during InitializeAd.
        _interstitial->InitializeAd();
    }
    if (const std::string adUnit = data.BannerAdUnit(_mediation); hasUnit(adUnit, "Banner")) {
        _banner = CreateBanner(adUnit);
        _banner->InitializeAd(ConfiguredBannerPosition(), _environment.settings.BANNER_BACKGROUND_COLOR);
    }
    if (const std::string adUnit = data.RewardedAdUnit(_mediation); hasUnit(adUnit, "Rewarded")) {
        _rewarded = CreateRewarded(adUnit);
        _rewarded->InitializeAd();
    }
    // Starting the cap here makes the first interstitial wait too: with an interval of 30,
    // ShouldDisplayInterstitial stays false for 30 seconds after loading.
    AdStrategy().StartCapping();
}

bool NorvikAdProvider::IsRewardedAvailable() const {
    return _rewarded && _rewarded->IsRewardedReady();
}

bool NorvikAdProvider::IsInterstitialAvailable() const {
    return _interstitial && _interstitial->IsInterstitialReady();
}

bool NorvikAdProvider::ShowInterstitial(const std::string& placement, bool bypassCapping) {
    return _interstitial && _interstitial->ShowAd(placement, bypassCapping, nullptr);
}

bool NorvikAdProvider::ShowRewarded(const std::string& placement, OnAdClosedCallback onRewardedClosed,
                                    bool doNoResetCapping) {
    // Without a rewarded ad the callback is dropped uncalled, so the caller has to act on the
    // false returned here.
    return _rewarded && _rewarded->ShowAd(placement, doNoResetCapping, std::move(onRewardedClosed));
}

void NorvikAdProvider::ShowBanner(bool bypassRemoteConfigRules) {
    if (!_banner) return Log::Error("NorvikBanner is not initialized. Cannot show banner.");
    _banner->ShowAd(bypassRemoteConfigRules);
}

void NorvikAdProvider::SetBannerPosition(BannerPosition position) {
    // The variant's index tells which network's type it holds, and the configured position has the
    // type that fits this provider. The test precedes the null check, so a wrong type is logged
    // even when there is no banner.
    if (position.index() != ConfiguredBannerPosition().index()) {
        return SdkLog::Error("Invalid banner position type provided.");
    }
    if (!_banner) return;
    _banner->SetBannerPosition(position);
    SdkLog::Info("Banner Position set to => {}",
                 std::visit([](auto place) { return NameOf(place); }, position));
}

void NorvikAdProvider::HideBanner() {
    if (_banner) _banner->HideAd();
}

bool NorvikAdProvider::HasFloors(AdUnitType type) const {
    return DynamicBiddingManager::IsDynamicBiddingEnabled(_mediation, type);
}

// The Amazon id is looked up in either case, while the dynamic id is an empty string without
// floors.
AdUnitIds NorvikAdProvider::UnitsOf(AdUnitType type, const std::string& adUnit, bool withFloors) const {
    const NorvikSdkData& data = _environment.data;
    return {adUnit, withFloors ? data.GetDynamicAdUnit(_mediation, type) : std::string(),
            data.GetAdUnit(_mediation, type, /*isAmazon=*/true)};
}

// Every mediation other than APPLOVIN gets the AdMob position.
BannerPosition NorvikAdProvider::ConfiguredBannerPosition() const {
    if (_mediation == Mediation::APPLOVIN) return _environment.settings.BANNER_POSITION_APPLOVIN;
    return _environment.settings.BANNER_POSITION_ADMOB;
}

}  // namespace glimmora
