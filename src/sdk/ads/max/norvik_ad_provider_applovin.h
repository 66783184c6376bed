#pragma once

#include "sdk/ads/norvik_ad_provider.h"

namespace glimmora {

/// The ads of AppLovin MAX. A format gets the dual-track loader when its floor switch is on and it has a
/// dynamic unit.
class NorvikAdProviderApplovin final : public NorvikAdProvider {
public:
    explicit NorvikAdProviderApplovin(const AdEnvironment& environment)
        : NorvikAdProvider(Mediation::APPLOVIN, environment) {}

    void OnSdkInitialized() override;

private:
    void SetupDynamicBiddingConfig() const;

    std::unique_ptr<NorvikInterstitialAd> CreateInterstitial(const std::string& adUnit) override;
    std::unique_ptr<NorvikBannerAd> CreateBanner(const std::string& adUnit) override;
    std::unique_ptr<NorvikRewardedAd> CreateRewarded(const std::string& adUnit) override;
};

}  // namespace glimmora
