/*
 * Creates a MAX banner after an Amazon pre-bid and keeps its wanted position and visibility
 * meanwhile. The answer may come some time after InitializeAd, so show, hide, move and destroy
 * calls made before it are remembered in members, and InitializeAdProvider reads these when it
 * builds the banner.
 */
#include "sdk/ads/max/norvik_banner_applovin.h"

#include "clients/clients.h"
#include "engine/base/math.h"
#include "sdk/ads/max/amazon_status.h"
#include "sdk/ads/max/pre_bid.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

constexpr IVec2 kPhoneSize{320, 50};
constexpr IVec2 kTabletSize{728, 90};

}  // namespace

void NorvikBannerApplovin::InitializeAd(BannerPosition position, Color backgroundColor) {
    // `std::get` throws std::bad_variant_access when the position holds another type, before
    // anything here has changed.
    _position = std::get<MaxBannerPosition>(position);
    _backgroundColor = backgroundColor;
    const IVec2 size = Clients::Max().IsTablet() ? kTabletSize : kPhoneSize;
    InitializeAmazonAd(size.x, size.y);
}

void NorvikBannerApplovin::InitializeAmazonAd(int width, int height) {
    if (_amazonBannerAdUnit.empty()) {
        SdkLog::Info("Skipping Amazon banner initialization, no amazon banner id provided");
        AmazonStatus::Set(AdKind::Banner, AmazonStatus::kNoAdUnit);
        return InitializeAdProvider();
    }
    SdkLog::Info("Banner Initializing amazon banner");
    const PreBidRequest request{AdKind::Banner, _amazonBannerAdUnit, width, height};
    PreBid::Request(*this, request, [this](const PreBidResult& result) {
        // Stays ahead of InitializeAdProvider, so that the bid is on the unit before the banner is
        // created.
        PreBid::PassToMax(result, _bannerAdUnit);
        InitializeAdProvider();
        const std::string message = result.errorMessage.value_or("");
        AmazonStatus::Set(AdKind::Banner, result.success ? AmazonStatus::kSuccess : message);
        result.success ? SdkLog::Info("Banner Amazon banner initialized")
                       : SdkLog::Warning("Banner Amazon banner failed to initialize => {}", message);
    });
}

void NorvikBannerApplovin::InitializeAdProvider() {
    // DestroyAd may come while the pre-bid is out; without this check the late answer would create
    // the banner again.
    if (_isDestroyed) return;
    IMaxClient& max = Clients::Max();
    max.CreateBanner(_bannerAdUnit, _position);
    max.SetBannerBackgroundColor(_bannerAdUnit, _backgroundColor);
    if (_environment.settings.DISABLE_ADAPTIVE_BANNER) {
        max.SetUnitParameter(_bannerAdUnit, MaxParameter::kAdaptiveBanner, "false");
        SdkLog::Info("Banner Adaptive banner disabled");
    }
    SdkLog::Info("Banner Creating banner with position =>{}", NameOf(_position));
    // The game asks only once, and often while the pre-bid is still out.
    if (_isBannerShown) max.ShowBanner(_bannerAdUnit);
}

void NorvikBannerApplovin::ShowAd(bool bypassRemoteConfigRules) {
    // A refusal returns before `_isBannerShown` is set, so a refused banner does not appear later
    // when it is created.
    if (const char* refusal = RefusalText(bypassRemoteConfigRules, "Banner disabled for first session")) {
        return SdkLog::Info("{}", refusal);
    }
    Clients::Max().ShowBanner(_bannerAdUnit);
    _isBannerShown = true;
    SdkLog::Info("Banner Successfully shown");
}

void NorvikBannerApplovin::HideAd() {
    Clients::Max().HideBanner(_bannerAdUnit);
    // Cleared so that a banner hidden during the pre-bid is not shown on creation.
    _isBannerShown = false;
    SdkLog::Info("Banner Successfully hidden");
}

void NorvikBannerApplovin::DestroyAd() {
    Clients::Max().DestroyBanner(_bannerAdUnit);
    _isDestroyed = true;
    _isBannerShown = false;
    SdkLog::Info("Banner Successfully destroyed");
}

void NorvikBannerApplovin::SetBannerPosition(BannerPosition position) {
    // Stored as well as sent, so a move made during the pre-bid still counts when CreateBanner
    // runs.
    _position = std::get<MaxBannerPosition>(position);
    Clients::Max().MoveBanner(_bannerAdUnit, _position);
}

}  // namespace glimmora
