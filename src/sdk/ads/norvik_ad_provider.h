#pragma once

#include <memory>
#include <string>

#include "sdk/ads/full_screen_loader.h"
#include "sdk/ads/norvik_ads.h"

namespace glimmora {

/// Owns the banner, the interstitial and the rewarded ad of one mediation network, and passes the facade's
/// calls on to them. A network's provider only says how to make the three. Main thread only.
class NorvikAdProvider : public Tracked {
public:
    NorvikAdProvider(const NorvikAdProvider&) = delete;
    NorvikAdProvider& operator=(const NorvikAdProvider&) = delete;
    virtual ~NorvikAdProvider() = default;

    Mediation GetMediation() const { return _mediation; }
    NorvikAdStrategy& AdStrategy() const { return _environment.strategy; }

    /// Each is null before `LoadAds`, and when its unit id is empty.
    NorvikBannerAd* NorvikBanner() const { return _banner.get(); }
    NorvikInterstitialAd* NorvikInterstitial() const { return _interstitial.get(); }
    NorvikRewardedAd* NorvikRewarded() const { return _rewarded.get(); }

    /// The network has answered its start, with success or not.
    virtual void OnSdkInitialized() {}
    /// Makes the interstitial, the banner and the rewarded ad, in that order, and starts capping.
    void LoadAds();

    bool IsRewardedAvailable() const;
    bool IsInterstitialAvailable() const;
    bool ShowInterstitial(const std::string& placement, bool bypassCapping);
    bool ShowRewarded(const std::string& placement, OnAdClosedCallback onRewardedClosed,
                      bool doNoResetCapping);
    void ShowBanner(bool bypassRemoteConfigRules);
    /// Refuses a position of the other network.
    void SetBannerPosition(BannerPosition position);
    void HideBanner();

protected:
    NorvikAdProvider(Mediation mediation, const AdEnvironment& environment)
        : _mediation(mediation), _environment(environment) {}

    const AdEnvironment& Environment() const { return _environment; }
    bool HasFloors(AdUnitType type) const;
    /// Adds a format's other ids to its ordinary one. The dynamic one is looked up only `withFloors`.
    AdUnitIds UnitsOf(AdUnitType type, const std::string& adUnit, bool withFloors) const;

    /// Each is given the network's ordinary unit id of that format, which is not empty.
    virtual std::unique_ptr<NorvikInterstitialAd> CreateInterstitial(const std::string& adUnit) = 0;
    virtual std::unique_ptr<NorvikBannerAd> CreateBanner(const std::string& adUnit) = 0;
    virtual std::unique_ptr<NorvikRewardedAd> CreateRewarded(const std::string& adUnit) = 0;

private:
    BannerPosition ConfiguredBannerPosition() const;

    Mediation _mediation;
    AdEnvironment _environment;
    std::unique_ptr<NorvikBannerAd> _banner;
    std::unique_ptr<NorvikInterstitialAd> _interstitial;
    std::unique_ptr<NorvikRewardedAd> _rewarded;
};

}  // namespace glimmora
