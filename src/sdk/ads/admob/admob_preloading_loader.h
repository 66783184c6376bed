#pragma once

#include "engine/async/main_thread.h"
#include "sdk/ads/admob/admob_loader.h"
#include "sdk/ads/full_screen_ads.h"

namespace glimmora {

/// The plain AdMob loader. It leaves loading and retrying to the client's preloader, and takes its ads from
/// there.
class AdMobPreloadingLoader final : public AdMobLoader {
public:
    AdMobPreloadingLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment);

    void InitializeAd() override;
    /// Not supported: only warns.
    void LoadAd() override;
    void DestroyAd() override;
    bool IsReady() const override;
    static bool IsMainThread() { return MainThread::IsCurrent(); }

private:
    IAdMobPreloader& Preloader() const { return Clients::AdMob().Preloader(_kind); }
    void Preload();
    void OnPreloadEvent(const PreloadEvent& event) const;

    bool Present(const std::string& placement) override;
    void LogPayment(std::int64_t micros, const std::string& currency) const override;
    void OnDisplayFailed(const AdError& error) override;
    void OnHidden() override;
};

using NorvikInterstitialAdmob = InterstitialOf<AdMobPreloadingLoader, Tells::Everything>;
using NorvikRewardedAdmob = RewardedOf<AdMobPreloadingLoader>;

}  // namespace glimmora
