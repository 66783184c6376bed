/*
 * Owns one refreshing banner view and passes its payments on to the revenue reports.
 * `InitializeAd` creates the view from the remote refresh settings, listens, loads and hides it.
 * `ShowAd` and `HideAd` then only change its visibility and keep `_isBannerShown` in step. Once
 * the view is destroyed, the other calls find a null pointer and leave it alone, until
 * `InitializeAd` builds a new one.
 */
#include "sdk/ads/admob/norvik_banner_admob.h"

#include "engine/base/log.h"
#include "sdk/ads/admob/admob_loader.h"
#include "sdk/ads/admob/norvik_monetization_event_admob.h"

namespace glimmora {
namespace {

void LogViewEvent(const AdMobEvent& event) {
    switch (event.type) {
        case AdEventType::Loaded:
            return Log::Info("Banner view loaded an ad with response : {}",
                             event.response.adSourceName.value_or("null"));
        case AdEventType::LoadFailed:
            return Log::Info("<color=red>Banner view failed to load an ad with error : {}</color>",
                             event.error.Text());
        case AdEventType::RevenuePaid:
            return Log::Info("Banner view paid {} {}.", event.value.micros, event.value.currencyCode);
        case AdEventType::Impression: return Log::Info("Banner view recorded an impression.");
        case AdEventType::Clicked: return Log::Info("Banner view was clicked.");
        case AdEventType::Displayed: return Log::Info("Banner view full screen content opened.");
        case AdEventType::Hidden: return Log::Info("Banner view full screen content closed.");
        default: return;
    }
}

}  // namespace

void NorvikBannerAdmob::InitializeAd(BannerPosition position, Color /*backgroundColor*/) {
    // A repeated call keeps the existing view and ignores the new position, which has to go
    // through `SetBannerPosition`.
    if (_bannerView) return;
    // `std::get` throws if the position holds another type than AdMob's. That happens before a
    // view exists, so `_bannerView` stays null.
    CreateBannerView(std::get<AdMobAdPosition>(position), _environment.settings.DISABLE_ADAPTIVE_BANNER);
    // Listening starts before the load, so that no payment of the first ad can be missed.
    _bannerView->AddListener(ViaAdMobExecutor(*this, [this](const AdMobEvent& event) {
        if (event.type == AdEventType::RevenuePaid) OnPaid(event);
    }));
    _bannerView->Load(CreateAdRequest(_environment.context));
    // Loading does not consult the display rules. The view stays hidden until `ShowAd` has checked
    // them.
    _bannerView->Hide();
}

void NorvikBannerAdmob::CreateBannerView(AdMobAdPosition position, bool disableAdaptiveBanner) {
    Log::Info("Creating banner view");
    // Fetched before the view is created: if this throws, no half-configured view is left behind
    // and `InitializeAd` can be called again.
    const BannerRefreshViewData& refresh = GetBannerViewRefreshConfig();
    Log::Info("Banner refresh default refresh rate: {}", refresh.defaultRefreshRateInSeconds);
    Log::Info("Banner refresh ads buffer size: {}", refresh.adsBufferSize);

    BannerRefreshConfiguration configuration{refresh.adsBufferSize, refresh.defaultRefreshRateInSeconds};
    for (const AdSourceRefreshRates& row : refresh.adSourceRefreshRatesInSeconds) {
        // Rows are keyed by ad source, so a later row replaces an earlier one. Rows of 30 and then
        // 60 for the same source leave 60.
        configuration.sourceRates[row.adSourceId] = row.refreshRate;
    }
    const auto size = disableAdaptiveBanner ? AdMobBannerSize::Standard : AdMobBannerSize::Adaptive;
    _bannerView = Clients::AdMob().CreateBannerView(_bannerAdUnit, size, position, configuration);
    Log::Info("Banner View created => Adaptive banner {}", disableAdaptiveBanner ? "disabled" : "enabled");
}

const BannerRefreshViewData& NorvikBannerAdmob::GetBannerViewRefreshConfig() const {
    const auto& refresh = _environment.context.RemoteConfig().bannerRefreshViewDataContainer;
    if (!refresh) {
        throw std::runtime_error(
            "No banner refresh config found in remote config, pleasing check the remote config default "
            "asset");
    }
    Log::Info("Banner refresh config found in remote config");
    // The reference leads into the remote configuration, so the caller copies the values it needs
    // and does not keep it.
    return *refresh;
}

void NorvikBannerAdmob::OnPaid(const AdMobEvent& event) const {
    Log::Info("Banner ad received a paid event: {} {}", event.value.micros, event.value.currencyCode);
    // A banner is shown without a placement name, so its payments are reported under the fixed
    // placement "default".
    NorvikMonetizationEventAdmob::Report(
        {"default", event.value, event.response, AdFormat::BANNER, _bannerAdUnit},
        _environment.context.AnalyticsUserId());
}

void NorvikBannerAdmob::ShowAd(bool bypassRemoteConfigRules) {
    // A null text means that nothing forbids the banner. A refusal only logs: a banner that is
    // already visible is not hidden by it.
    if (const char* refusal = RefusalText(bypassRemoteConfigRules, "Banner  disabled for first session")) {
        return Log::Info(refusal);
    }
    if (!_bannerView) return;
    _bannerView->Show();
    _isBannerShown = true;
    Log::Info("Banner Successfully shown");
}

void NorvikBannerAdmob::HideAd() {
    if (_bannerView) _bannerView->Hide();
    // Cleared even when there is no view, so the flag cannot claim a banner that does not exist.
    _isBannerShown = false;
}

void NorvikBannerAdmob::DestroyAd() {
    OnDestroy();
    _isDestroyed = true;
}

// May be called repeatedly, and again after `DestroyAd`, because the pointer is reset once the
// client's view has been ended.
void NorvikBannerAdmob::OnDestroy() {
    if (_bannerView) _bannerView->Destroy();
    _bannerView.reset();
    _isBannerShown = false;
}

void NorvikBannerAdmob::SetBannerPosition(BannerPosition position) {
    if (_bannerView) _bannerView->SetPosition(std::get<AdMobAdPosition>(position));
}

void NorvikBannerAdmob::ListenToAdEvents() const {
    // Each call adds another listener, so two calls log every event twice. Without a view the call
    // is lost, and a view created later does not log until this is called again.
    if (_bannerView) _bannerView->AddListener(LogViewEvent);
}

}  // namespace glimmora
