#pragma once

#include <functional>
#include <string>

#include "clients/ads/banner_position.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "sdk/ads/ad_environment.h"

namespace glimmora {

/// Hears, when a rewarded ad has closed, whether the reward was earned. The screen that asked may be gone by
/// then, so capture values.
using OnAdClosedCallback = std::function<void(bool success)>;

/// What every ad object has: an end.
class NorvikAd : public Tracked {
public:
    NorvikAd() = default;
    NorvikAd(const NorvikAd&) = delete;
    NorvikAd& operator=(const NorvikAd&) = delete;
    virtual ~NorvikAd() = default;

    virtual void DestroyAd() = 0;
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    bool _isDestroyed = false;
};

/// A network's banner. `ShowAd` applies `BannerRefusal`.
class NorvikBannerAd : public NorvikAd {
public:
    /// The Amazon unit is the pre-bid slot, and may be empty.
    NorvikBannerAd(std::string adUnit, std::string amazonAdUnit, const AdEnvironment& environment)
        : _bannerAdUnit(std::move(adUnit)),
          _amazonBannerAdUnit(std::move(amazonAdUnit)),
          _environment(environment) {}

    virtual void InitializeAd(BannerPosition position, Color backgroundColor) = 0;
    virtual void ShowAd(bool bypassRemoteConfigRules) = 0;
    virtual void HideAd() = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    bool IsBannerShown() const { return _isBannerShown; }

protected:
    /// The log line that says why the banner may not be shown now; null when it may.
    const char* RefusalText(bool bypassRemoteConfigRules, const char* firstSessionText) const;

    const std::string _bannerAdUnit;
    const std::string _amazonBannerAdUnit;
    const AdEnvironment _environment;
    bool _isBannerShown = false;
};

/// A network's interstitial. `ShowAd` applies `InterstitialRefusal`, and says whether an ad is shown.
class NorvikInterstitialAd : public NorvikAd {
public:
    virtual void InitializeAd() = 0;
    virtual void LoadAd() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowAd(const std::string& placement, bool bypassRemoteConfigRules,
                        std::function<void(bool)> success) = 0;
};

/// A network's rewarded ad. `ShowAd` says whether an ad is shown.
class NorvikRewardedAd : public NorvikAd {
public:
    virtual void InitializeAd() = 0;
    virtual void LoadAd() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool ShowAd(const std::string& placement, bool doNotResetInterstitialCooldown,
                        OnAdClosedCallback success) = 0;
};

}  // namespace glimmora
