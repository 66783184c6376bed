#pragma once

#include "clients/ads/admob_ads.h"
#include "clients/local/ads/rotating_banner.h"

// What the local AdMob client hands out.

namespace glimmora {

/// What the client and its objects share. It outlives them.
struct LocalAdMobBackEnd {
    /// Runs `answer` in a later frame, on the thread that the SDK has chosen.
    void Deliver(std::function<void()> answer) const;
    void Deliver(const AdMobListener& listener, AdEventType type, const LocalAd& ad) const;

    AdMarket& market;
    bool deliversOnMainThread = true;
    /// By unit.
    std::map<std::string, AdMobRequest> lastRequests;
};

/// An ad that was shown or destroyed fails to display.
class LocalAdMobAd : public IAdMobAd {
public:
    LocalAdMobAd(LocalAdMobBackEnd& backEnd, LocalAd ad) : _backEnd(backEnd), _ad(std::move(ad)) {}

    std::string AdUnitId() const override { return _ad.adUnit; }
    void Show(AdMobListener listener) override;
    void Destroy() override { _ad.failsToDisplay = true; }

private:
    LocalAdMobBackEnd& _backEnd;
    LocalAd _ad;
};

class LocalPreloader : public IAdMobPreloader {
public:
    LocalPreloader(LocalAdMobBackEnd& backEnd, AdKind kind) : _backEnd(backEnd), _kind(kind) {}

    void Start(const std::string& preloadId, const PreloadConfiguration& configuration,
               Listener listener) override;
    bool IsAdAvailable(const std::string& preloadId) const override;
    std::shared_ptr<IAdMobAd> TakeAd(const std::string& preloadId) override;
    void Destroy(const std::string& preloadId) override { _preloads.erase(preloadId); }

private:
    struct Preload {
        std::unique_ptr<AdBuffer> buffer;
        Listener listener;
    };

    void Tell(const PreloadEvent& event) const;

    LocalAdMobBackEnd& _backEnd;
    AdKind _kind;
    std::map<std::string, Preload> _preloads;
};

class LocalBannerView : public IRefreshingBannerView {
public:
    LocalBannerView(LocalAdMobBackEnd& backEnd, std::string adUnit, const TestBanner& look,
                    BannerRefreshConfiguration configuration);

    void AddListener(AdMobListener listener) override { _listeners.push_back(std::move(listener)); }

    void Load(const AdMobRequest& request) override;
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
    void SetPosition(AdMobAdPosition position) override;
    void Destroy() override;

private:
    void SetVisible(bool visible);

    LocalAdMobBackEnd& _backEnd;
    std::string _adUnit;
    TestBanner _look;
    BannerRefreshConfiguration _configuration;
    bool _visible = true;
    std::vector<AdMobListener> _listeners;
    /// From `Load` to `Destroy`.
    std::optional<RotatingBanner> _banner;
};

}  // namespace glimmora
