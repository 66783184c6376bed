/*
 * Plays the part of MAX on top of the test ad market. A load runs as a detached task that stores
 * its ad by unit, Show takes that ad out and plays it, and each banner rotates its ads by itself.
 * The events of all three meet in Raise, which hands them to the listeners of the ad's kind on the
 * clients' thread.
 */
#include "clients/local/ads/local_max.h"

#include "clients/local/client_thread.h"

namespace glimmora {
namespace {

/// In the order of `AdKind`.
constexpr std::array kFormatNames{"BANNER", "INTER", "REWARDED", "MREC"};

}  // namespace

LocalMax::LocalMax(const JsonRecord& section, const JsonRecord& ads)
    : market("MAX", ads),
      _start("MAX", section),
      _isTablet(section.Get<bool>("tablet")),
      _bannerRefreshSeconds(section.Get("banner_refresh", BannerRefreshConfiguration().defaultRate)) {}

void LocalMax::ShowMediationDebugger() {
    market.OpenInspector([] {});
}

void LocalMax::AddListener(AdKind kind, Listener listener) {
    _listeners[kind].push_back(std::move(listener));
}

void LocalMax::SetUnitParameter(const std::string& adUnit, const std::string& key, const std::string& value) {
    unitParameters[adUnit][key] = value;
    if (key == MaxParameter::kAdaptiveBanner) {
        // Any value but "false" turns the full width on. The lambda may hold the value by
        // reference because ChangeLook runs it before returning.
        ChangeLook(adUnit, [&value](TestBanner& look) { look.fullWidth = value != "false"; });
    }
}

void LocalMax::SetUnitLocalParameter(const std::string& adUnit, const std::string& key,
                                     const std::string& value) {
    unitParameters[adUnit][key] = value;
}

void LocalMax::Load(AdKind kind, const std::string& adUnit) {
    Request(kind, adUnit).Forget();
}

Task<> LocalMax::Request(AdKind kind, std::string adUnit) {
    // Read before the wait, so a floor that changes during a load counts from the next load on.
    // Unlike AdMob's cents it isn't converted, and text that can't be parsed counts as 0.
    const double floor = Strings::ParseReal(unitParameters[adUnit][MaxParameter::kFloor]).value_or(0);
    const Task<std::optional<LocalAd>> request = market.Request(kind, adUnit, floor);
    const std::optional<LocalAd> ad = co_await request;
    // Stored before the event is raised, so that a listener finds the unit ready. A failed load
    // leaves an ad from an earlier load in place.
    if (ad) loadedAds[adUnit] = *ad;
    Raise(ad ? AdEventType::Loaded : AdEventType::LoadFailed, ad.value_or(LocalAd{kind, adUnit}));
}

void LocalMax::Show(AdKind kind, const std::string& adUnit, const std::string& placement) {
    // Taking the ad out makes IsReady false at once, and a second Show without a new load ends in
    // DisplayFailed.
    const auto loaded = loadedAds.extract(adUnit);
    if (!loaded) return Raise(AdEventType::DisplayFailed, {kind, adUnit});
    const LocalAd& ad = loaded.mapped();
    market.Play(ad, [this, ad, placement](AdEventType type) { Raise(type, ad, placement); });
}

void LocalMax::Raise(AdEventType type, const LocalAd& ad, const std::string& placement) {
    // Kind 1 gives "INTER"; at throws for a kind beyond the table.
    const char* format = kFormatNames.at(static_cast<std::size_t>(ad.kind));
    const MaxAdEvent event{type, {ad.adUnit, ad.source.name, format, placement, ad.revenue}, ErrorOf(type)};
    // The listeners are copied here, so the job doesn't read the map while AddListener may be
    // changing it.
    ClientThread::RunAfter(0, [event, listeners = _listeners[ad.kind]] {
        for (const Listener& listener : listeners) listener(event);
    });
}

void LocalMax::CreateBanner(const std::string& adUnit, MaxBannerPosition position) {
    // A banner that exists already is kept, with its ad and remaining time, and only moves. The
    // banner clamps the section's rate: 2 seconds become 5.
    _banners.try_emplace(adUnit, market, adUnit,
                         BannerRefreshConfiguration{.defaultRate = _bannerRefreshSeconds},
                         [this](AdEventType type, const LocalAd& ad) { Raise(type, ad); });
    MoveBanner(adUnit, position);
}

void LocalMax::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    ChangeLook(adUnit, [color](TestBanner& look) { look.background = color; });
}

void LocalMax::MoveBanner(const std::string& adUnit, MaxBannerPosition position) {
    ChangeLook(adUnit, [position](TestBanner& look) { look.anchor = RotatingBanner::AnchorOf(position); });
}

void LocalMax::ShowBanner(const std::string& adUnit) {
    SetBannerVisible(adUnit, true);
}

void LocalMax::HideBanner(const std::string& adUnit) {
    SetBannerVisible(adUnit, false);
}

void LocalMax::DestroyBanner(const std::string& adUnit) {
    // Comes first because erasing the banner doesn't update the screen.
    HideBanner(adUnit);
    _banners.erase(adUnit);
}

void LocalMax::ChangeLook(const std::string& adUnit, const std::function<void(TestBanner&)>& change) {
    const auto banner = _banners.find(adUnit);
    if (banner == _banners.end()) return;
    // Works on a copy and sets it as a whole, since SetLook is what redraws a visible banner.
    TestBanner look = banner->second.Look();
    change(look);
    banner->second.SetLook(look);
}

void LocalMax::SetBannerVisible(const std::string& adUnit, bool visible) {
    if (const auto banner = _banners.find(adUnit); banner != _banners.end())
        banner->second.SetVisible(visible);
}

}  // namespace glimmora
