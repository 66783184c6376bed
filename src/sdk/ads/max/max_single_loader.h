#pragma once

#include "sdk/ads/backoff.h"
#include "sdk/ads/full_screen_ads.h"
#include "sdk/ads/max/max_loader.h"

namespace glimmora {

/// Keeps one MAX unit loaded: it loads again after every show, and retries a failed load without end.
class MaxSingleLoader final : public MaxLoader {
public:
    using MaxLoader::MaxLoader;

    void LoadAd() override;
    /// Not supported: throws.
    void DestroyAd() override;
    bool IsReady() const override;

private:
    void OnPreBid(const PreBidResult& result) override;
    void InitializeAdProvider() override;
    bool Present(const std::string& placement) override;

    void OnEvent(const MaxAdEvent& event) override;
    void OnLoaded();
    Task<> RetryAfter(MaxAdEvent failure);
    void OnDisplayFailed(const AdError& error);
    void OnHidden();

    Backoff _backoff;
};

using NorvikInterstitialApplovin = InterstitialOf<MaxSingleLoader, Tells::Refusals>;
using NorvikRewardedApplovin = RewardedOf<MaxSingleLoader>;

}  // namespace glimmora
