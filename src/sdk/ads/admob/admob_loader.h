#pragma once

#include <optional>

#include "clients/ads/admob_ads.h"
#include "sdk/ads/full_screen_loader.h"
#include "sdk/ads/hand_over.h"

namespace glimmora {

/// A request that carries the analytics user id.
AdMobRequest CreateAdRequest(const IAdContext& context);
/// For logs and reports, which must go on when the client has released the ad.
std::string SafeGetAdUnitId(const IAdMobAd& ad);

/// What both AdMob loaders do with an ad once they have one: show it, follow it, and report what it pays.
class AdMobLoader : public FullScreenLoader {
public:
    /// `tag` opens the loader's log lines, with its blank; it may be empty.
    AdMobLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment, std::string tag)
        : FullScreenLoader(kind, std::move(units), environment), _tag(std::move(tag)) {}

protected:
    void ShowAndFollow(IAdMobAd& ad, const std::string& placement);
    /// Only the ad's payment still counts afterwards.
    void StopFollowing() { _following.reset(); }
    /// Runs `action` in the next frame, after the client's answers that are already waiting.
    void Post(const std::function<void()>& action) const;

    virtual void LogPayment(std::int64_t micros, const std::string& currency) const = 0;
    virtual void OnDisplayFailed(const AdError& error) = 0;
    virtual void OnHidden() = 0;

    const std::string _tag;

private:
    void OnShowEvent(const AdMobEvent& event);
    void LogReward(const AdReward& reward) const;
    void OnPaid(const AdMobEvent& event, const std::string& placement, const std::string& adUnit) const;

    std::optional<Subscription> _following;
};

}  // namespace glimmora
