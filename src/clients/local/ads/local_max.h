/*
 * Holds the local MAX network's state, most of it keyed by ad unit: parameters, ads waiting to be
 * shown, and banners. Load and Show return no result; the outcome reaches the listeners that were
 * added for the ad kind, so those must be added before the event is raised. Full-screen ads pass
 * through loadedAds, while a banner keeps its ads to itself.
 */
#pragma once

#include <map>

#include "clients/ads/max_client.h"
#include "clients/local/ads/rotating_banner.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Stands in for the MAX network, and serves test ads. Its answers and events come on the clients' thread.
class LocalMax : public IMaxClient, public Tracked {
public:
    using Parameters = std::map<std::string, std::string>;

    LocalMax(const JsonRecord& section, const JsonRecord& ads);

    std::string Version() const override { return "local"; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        extraParameters[key] = value;
    }
    void SetVerboseLogging(bool enabled) override { verboseLogging = enabled; }
    void Initialize(std::function<void(bool)> onInitialized) override {
        _start.OnClientThread(std::move(onInitialized));
    }
    void ShowMediationDebugger() override;

    void AddListener(AdKind kind, Listener listener) override;
    void SetUnitParameter(const std::string& adUnit, const std::string& key,
                          const std::string& value) override;
    // Shares its map with SetUnitParameter, so the later of two calls with the same key wins. This
    // one doesn't touch a banner's look.
    void SetUnitLocalParameter(const std::string& adUnit, const std::string& key,
                               const std::string& value) override;

    void Load(AdKind kind, const std::string& adUnit) override;
    bool IsReady(const std::string& adUnit) const override { return loadedAds.contains(adUnit); }
    void Show(AdKind kind, const std::string& adUnit, const std::string& placement) override;

    bool IsTablet() const override { return _isTablet; }
    void CreateBanner(const std::string& adUnit, MaxBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    void MoveBanner(const std::string& adUnit, MaxBannerPosition position) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;

    // Declared before the banners, which refer to it, and so destroyed after them.
    AdMarket market;
    // One ad for each unit: a newer load replaces an ad that hasn't been shown.
    std::map<std::string, LocalAd> loadedAds;

    /// What the SDK has set.
    std::string userId;
    Parameters extraParameters;
    // A load looks up the floor with the index operator, which adds an empty entry, so a key here
    // doesn't prove that the SDK set it.
    std::map<std::string, Parameters> unitParameters;
    bool verboseLogging = false;

private:
    Task<> Request(AdKind kind, std::string adUnit);
    // The placement stays empty for loads, for banner events and for a Show that finds no ad.
    void Raise(AdEventType type, const LocalAd& ad, const std::string& placement = {});
    /// Does nothing when the unit has no banner.
    void ChangeLook(const std::string& adUnit, const std::function<void(TestBanner&)>& change);
    void SetBannerVisible(const std::string& adUnit, bool visible);

    Responder _start;
    bool _isTablet;
    int _bannerRefreshSeconds;
    std::map<AdKind, std::vector<Listener>> _listeners;
    // A banner's callback and routine hold its address. Map nodes stay where they are, so adding
    // or erasing other units doesn't disturb it.
    std::map<std::string, RotatingBanner> _banners;
};

}  // namespace glimmora
