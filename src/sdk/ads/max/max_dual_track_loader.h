#pragma once

#include "sdk/ads/full_screen_ads.h"
#include "sdk/ads/max/dual_track.h"
#include "sdk/ads/max/max_loader.h"

namespace glimmora {

/// The MAX loader for dynamic floors: of its two requests it shows the ready one that pays more.
class MaxDualTrackLoader final : public MaxLoader {
public:
    MaxDualTrackLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment);

    void LoadAd() override;
    void RetryLoading() { _tracks.StartLoading(); }
    /// Stops listening to MAX.
    void DestroyAd() override;
    /// By the loader's own record, which MAX may contradict at the show.
    bool IsReady() const override;

    const DualTrack& Tracks() const { return _tracks; }

private:
    void OnPreBid(const PreBidResult& result) override;
    void TakeBid(const PreBidResult& result) const;
    void TakeNoBid(const PreBidResult& result) const;
    void InitializeAdProvider() override;

    bool Present(const std::string& placement) override;
    bool TryShow(AdRequest& request, const std::string& placement);

    void OnEvent(const MaxAdEvent& event) override;
    void Handle(const MaxAdEvent& event);
    void OnDisplayFailed(const std::string& adUnit, const std::string& message);
    void OnHidden(const std::string& adUnit);

    DualTrack _tracks;
};

using NorvikInterstitialApplovinDualTrack = InterstitialOf<MaxDualTrackLoader, Tells::Nothing>;
using NorvikRewardedApplovinDualTrack = RewardedOf<MaxDualTrackLoader>;

}  // namespace glimmora
