#pragma once

#include "clients/ads/admob_ads.h"
#include "clients/local/ads/ad_buffer.h"
#include "engine/async/routine.h"

namespace glimmora {

/// The banner of either local network. It shows each ad for its source's time, and then the next one that is
/// loaded. Only game time on the screen counts, so a hidden or covered banner earns nothing.
class RotatingBanner : public Tracked {
public:
    /// A failed load comes with an ad that has only its unit.
    using OnEvent = std::function<void(AdEventType, const LocalAd&)>;

    /// Begins to load, hidden. Values that are out of range are clamped, with a warning.
    RotatingBanner(AdMarket& market, const std::string& adUnit, BannerRefreshConfiguration configuration,
                   OnEvent onEvent);

    /// Hide it before it is destroyed.
    void SetVisible(bool visible);
    void SetLook(const TestBanner& look);
    const TestBanner& Look() const { return _look; }

    static Vec2 AnchorOf(BannerPosition position);

private:
    Routine Rotate();
    void ShowNext();
    void UpdateScreen() const;

    AdMarket& _market;
    BannerRefreshConfiguration _configuration;
    OnEvent _onEvent;
    AdBuffer _buffer;
    TestBanner _look;
    std::optional<LocalAd> _current;
    double _secondsLeft = 0;
    bool _visible = false;
};

}  // namespace glimmora
