#pragma once

#include "sdk/ads/norvik_ads.h"

namespace glimmora {

/// The MAX banner. It is created once Amazon has answered its pre-bid, and is then as it was last asked to
/// be: hidden, shown or destroyed.
class NorvikBannerApplovin final : public NorvikBannerAd {
public:
    using NorvikBannerAd::NorvikBannerAd;

    void InitializeAd(BannerPosition position, Color backgroundColor) override;
    void ShowAd(bool bypassRemoteConfigRules) override;
    void HideAd() override;
    void DestroyAd() override;
    void SetBannerPosition(BannerPosition position) override;

private:
    void InitializeAmazonAd(int width, int height);
    void InitializeAdProvider();

    MaxBannerPosition _position{};
    Color _backgroundColor = kClear;
};

}  // namespace glimmora
