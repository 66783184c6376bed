#pragma once

#include <string>

#include "clients/ads/ad_types.h"
#include "sdk/ads/ad_environment.h"
#include "sdk/ads/norvik_ads.h"

namespace glimmora {

/// The ids of one format. Only `normal` is never empty.
struct AdUnitIds {
    std::string normal;
    /// For loads with a price floor.
    std::string dynamic;
    /// The pre-bid slot.
    std::string amazon;
};

/// One request to show a full-screen ad.
struct AdShow {
    std::string placement;
    OnAdClosedCallback onClosed;
    bool leavesCappingAlone = false;
    bool rewardEarned = false;
};

/// Loads and shows interstitials or rewarded ads. Each way of loading is one subclass that serves both
/// formats. This base keeps the promises of a show: one full-screen ad at a time, whichever loader it comes
/// from, and a callback that is called exactly once. Main thread only.
class FullScreenLoader : public Tracked {
public:
    FullScreenLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment);
    FullScreenLoader(const FullScreenLoader&) = delete;
    FullScreenLoader& operator=(const FullScreenLoader&) = delete;
    virtual ~FullScreenLoader() = default;

    virtual void InitializeAd() = 0;
    virtual void LoadAd() = 0;
    virtual void DestroyAd() = 0;
    virtual bool IsReady() const = 0;

    /// Says whether an ad is on its way to the screen; if not, the callback has already heard false.
    bool Show(AdShow show);

protected:
    /// What a rewarded ad that was closed too early does to the interstitials' capping.
    enum class Skipping { RestartsCapping, LeavesCapping };

    /// Hands a ready ad to the network, if there is one. `FailShow` or `CloseShow` must follow a true.
    virtual bool Present(const std::string& placement) = 0;

    void EarnReward() { _show.rewardEarned = true; }
    bool IsRewardEarned() const { return _show.rewardEarned; }
    void FailShow();
    /// Calls the callback, and then restarts capping where that is due.
    void CloseShow(Skipping skipping);

    // The hooks of `NorvikAdEvent`. A rewarded ad has none for a failure.
    void RaiseDisplayed() const;
    void RaiseDisplayFailed() const;
    void RaiseHidden(bool rewardEarned) const;

    bool IsRewarded() const { return _kind == AdKind::Rewarded; }

    const AdKind _kind;
    /// "Interstitial" or "Rewarded", and the same in lower case.
    const std::string _name;
    const std::string _lowerName;
    const AdUnitIds _units;
    const AdEnvironment _environment;

private:
    void EndShow(bool success);

    AdShow _show;
};

}  // namespace glimmora
