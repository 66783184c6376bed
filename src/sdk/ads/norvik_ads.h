#pragma once

#include <functional>
#include <string>

#include "clients/ads/banner_position.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"

namespace glimmora {

/// Hears, when a rewarded ad has closed, whether the reward was earned. The screen that asked may be gone by
/// then, so capture values.
using OnAdClosedCallback = std::function<void(bool success)>;

/// What every ad object has: its units, and an end.
class NorvikAd : public Tracked {
public:
    /// The Amazon unit is the pre-bid slot, and may be empty.
    NorvikAd(std::string adUnit, std::string amazonAdUnit)
        : _adUnit(std::move(adUnit)), _amazonAdUnit(std::move(amazonAdUnit)) {}
    NorvikAd(const NorvikAd&) = delete;
    NorvikAd& operator=(const NorvikAd&) = delete;
    virtual ~NorvikAd() = default;

    virtual void DestroyAd() = 0;
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    std::string _adUnit;
    std::string _amazonAdUnit;
    bool _isDestroyed = false;
};

/// A network's banner. `ShowAd` applies `BannerRefusal`.
class NorvikBannerAd : public NorvikAd {
public:
    using NorvikAd::NorvikAd;

    virtual void InitializeAd(BannerPosition position, Color backgroundColor) = 0;
    virtual void ShowAd(bool bypassRemoteConfigRules) = 0;
    virtual void HideAd() = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    bool IsBannerShown() const { return _isBannerShown; }

protected:
    bool _isBannerShown = false;
};

/// A network's interstitial. `ShowAd` applies `InterstitialRefusal`, and says whether an ad is shown.
class NorvikInterstitialAd : public NorvikAd {
public:
    using NorvikAd::NorvikAd;

    virtual void InitializeAd() = 0;
    virtual void LoadAd() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowAd(const std::string& placement, bool bypassRemoteConfigRules,
                        std::function<void(bool)> success) = 0;
};

/// A network's rewarded ad. `ShowAd` says whether an ad is shown.
class NorvikRewardedAd : public NorvikAd {
public:
    using NorvikAd::NorvikAd;

    virtual void InitializeAd() = 0;
    virtual void LoadAd() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool ShowAd(const std::string& placement, bool doNotResetInterstitialCooldown,
                        OnAdClosedCallback success) = 0;
};

}  // namespace glimmora
