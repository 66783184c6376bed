/*
 * Ties the test market, the shared back end and one preloader for each ad kind together in one
 * object. The ads, preloaders and banner views that it hands out refer to its back end, so it must
 * outlive them. A loaded ad isn't kept here: it goes to the callback of its load.
 */
#pragma once

#include "clients/ads/admob_client.h"
#include "clients/local/ads/local_admob_ads.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Stands in for the AdMob network, and serves test ads.
class LocalAdMob : public IAdMobClient, public Tracked {
public:
    LocalAdMob(const JsonRecord& section, const JsonRecord& ads);

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override {
        requestConfiguration = configuration;
    }
    void SetDeliverOnMainThread(bool enabled) override { _backEnd.deliversOnMainThread = enabled; }
    void Initialize(std::function<void(bool)> onInitialized) override;
    void OpenAdInspector(std::function<void()> onClosed) override { market.OpenInspector(onClosed); }
    void RunInNextFrame(std::function<void()> action) override { MainThread::Post(std::move(action)); }

    void Load(AdKind kind, const std::string& adUnit, const AdMobRequest& request,
              LoadCallback onLoaded) override;
    IAdMobPreloader& Preloader(AdKind kind) override;
    std::unique_ptr<IRefreshingBannerView> CreateBannerView(
        const std::string& adUnit, AdMobBannerSize size, AdMobAdPosition position,
        const BannerRefreshConfiguration& configuration) override;

    AdMarket market;

    /// What the SDK has set.
    std::optional<AdRequestConfiguration> requestConfiguration;
    // A unit without a request gets a default entry from this lookup, so the call can change the
    // map and isn't const.
    const AdMobRequest& LastRequestOf(const std::string& adUnit) { return _backEnd.lastRequests[adUnit]; }

private:
    Task<> Request(AdKind kind, std::string adUnit, double floor, LoadCallback onLoaded);

    Responder _start;
    // Refers to market, which is declared earlier and is therefore destroyed after this and after
    // the preloaders, whose buffers use it too.
    LocalAdMobBackEnd _backEnd{market};
    std::map<AdKind, LocalPreloader> _preloaders;
};

}  // namespace glimmora
