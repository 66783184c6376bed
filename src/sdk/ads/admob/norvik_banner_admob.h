#pragma once

#include "clients/ads/admob_ads.h"
#include "sdk/ads/norvik_ads.h"

namespace glimmora {

/// The AdMob banner: one view of the banner-refresh add-on, loaded hidden and configured by the remote
/// parameter "admob_banner_refresh_custom". Without a view it ignores show, hide and move.
class NorvikBannerAdmob final : public NorvikBannerAd {
public:
    using NorvikBannerAd::NorvikBannerAd;

    /// Throws when the remote configuration has no refresh record. The colour is not used.
    void InitializeAd(BannerPosition position, Color backgroundColor) override;
    void ShowAd(bool bypassRemoteConfigRules) override;
    void HideAd() override;
    void DestroyAd() override;
    void SetBannerPosition(BannerPosition position) override;

    /// Logs the view's events from now on.
    void ListenToAdEvents() const;
    /// For an owner that goes away: ends the view, without marking the banner as destroyed.
    void OnDestroy();

private:
    void CreateBannerView(AdMobAdPosition position, bool disableAdaptiveBanner);
    const BannerRefreshViewData& GetBannerViewRefreshConfig() const;
    void OnPaid(const AdMobEvent& event) const;

    std::unique_ptr<IRefreshingBannerView> _bannerView;
};

}  // namespace glimmora
