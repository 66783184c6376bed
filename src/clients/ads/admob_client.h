#pragma once

#include <functional>

#include "clients/ads/admob_ads.h"

namespace glimmora {

enum class AdContentRating { G, PG, T, MA };

struct AdRequestConfiguration {
    bool childDirected = false;
    AdContentRating maxContentRating = AdContentRating::G;
};

/// The AdMob mediation network. Calls are made on the main thread.
class IAdMobClient {
public:
    using LoadCallback = std::function<void(std::shared_ptr<IAdMobAd> ad, std::optional<AdError> error)>;

    virtual ~IAdMobClient() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    /// When off, answers come on the client's own threads.
    virtual void SetDeliverOnMainThread(bool enabled) = 0;
    /// The answer says whether the network reported a status.
    virtual void Initialize(std::function<void(bool hasStatus)> onInitialized) = 0;
    virtual void OpenAdInspector(std::function<void()> onClosed) = 0;

    /// Loads one interstitial or rewarded ad.
    virtual void Load(AdKind kind, const std::string& adUnit, const AdMobRequest& request,
                      LoadCallback onLoaded) = 0;
    virtual IAdMobPreloader& Preloader(AdKind kind) = 0;
    virtual std::unique_ptr<IRefreshingBannerView> CreateBannerView(
        const std::string& adUnit, AdMobBannerSize size, AdMobAdPosition position,
        const BannerRefreshConfiguration& configuration) = 0;

    /// The client's event executor: runs `action` on the main thread in the next frame. Any thread may call
    /// it.
    virtual void RunInNextFrame(std::function<void()> action) = 0;
};

}  // namespace glimmora
