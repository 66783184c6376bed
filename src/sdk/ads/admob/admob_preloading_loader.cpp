/*
 * Keeps a client-side preloader running for one ad unit and shows ads taken from it, so this
 * loader stores no ad and runs no retry of its own. `InitializeAd` starts the preloader, which has
 * to happen before `IsReady` or `Present` can find anything. A taken ad is followed by
 * `AdMobLoader`, whose events come back as `LogPayment`, `OnDisplayFailed` and `OnHidden`. The
 * last two end the show in `FullScreenLoader`.
 */
#include "sdk/ads/admob/admob_preloading_loader.h"

#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

constexpr int kBufferSize = 3;

}  // namespace

AdMobPreloadingLoader::AdMobPreloadingLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment)
    : AdMobLoader(kind, std::move(units), environment, /*tag=*/"") {
    SdkLog::Info("Norvik{}Admob initialized with ad unit: {} and Amazon ad unit: {}", _name, _units.normal,
                 _units.amazon);
}

void AdMobPreloadingLoader::InitializeAd() {
    SdkLog::Info("Init {} ad provider {}", _lowerName, _units.amazon);
    Preload();
}

void AdMobPreloadingLoader::Preload() {
    SdkLog::Info("Preloading {} ad.", _lowerName);
    // The normal ad unit id is also the key of the preload. `IsReady`, `Present` and `DestroyAd`
    // use the same key, so a change here has to be made there too.
    Preloader().Start(_units.normal, {_units.normal, CreateAdRequest(_environment.context), kBufferSize},
                      ViaAdMobExecutor(*this, [this](const PreloadEvent& event) { OnPreloadEvent(event); }));
}

void AdMobPreloadingLoader::OnPreloadEvent(const PreloadEvent& event) const {
    switch (event.type) {
        case PreloadEvent::Type::Preloaded:
            SdkLog::Info("Preload ad configuration {} was preloaded.", event.preloadId);
            return SdkLog::Info("Ad Available: {}", Strings::BoolText(IsReady()));
        case PreloadEvent::Type::Failed:
            return SdkLog::Warning("Preload ad configuration {} failed to preload with error: {}",
                                   event.preloadId, event.error.Text());
        case PreloadEvent::Type::Exhausted:
            return SdkLog::Info("Preload ad configuration {} was exhausted", event.preloadId);
    }
}

void AdMobPreloadingLoader::LoadAd() {
    SdkLog::Warning("LoadAd() is not supported for {}Admob. Use Preload() instead.", _name);
}

void AdMobPreloadingLoader::DestroyAd() {
    Post([this] {
        // Following ends first, so the destroyed ad's later events cannot end a show that starts
        // afterwards. `FailShow` then answers a show that is still open with false, and does
        // nothing if none is.
        StopFollowing();
        Preloader().Destroy(_units.normal);
        FailShow();
    });
}

bool AdMobPreloadingLoader::IsReady() const {
    return Preloader().IsAdAvailable(_units.normal);
}

bool AdMobPreloadingLoader::Present(const std::string& placement) {
    if (!IsReady()) {
        SdkLog::Warning("{} ad is not ready yet.", _name);
        return false;
    }
    const std::shared_ptr<IAdMobAd> ad = Preloader().TakeAd(_units.normal);
    // The answer to `IsReady` does not guarantee an ad here. Returning false makes `Show` end the
    // request and call its callback.
    if (!ad) return false;
    SdkLog::Info("Showing {} ad.", _lowerName);
    ShowAndFollow(*ad, placement);
    return true;
}

void AdMobPreloadingLoader::LogPayment(std::int64_t micros, const std::string& currency) const {
    SdkLog::Info("{} ad received a paid event: {} {}", _name, micros, currency);
}

void AdMobPreloadingLoader::OnDisplayFailed(const AdError& error) {
    // The hook runs while this loader still holds the screen, so a listener that asks for another
    // ad is refused. The callback inside `FailShow` may already start one.
    RaiseDisplayFailed();
    FailShow();
    SdkLog::Error("{} ad failed to display: {}", _name, error.message);
}

void AdMobPreloadingLoader::OnHidden() {
    if (!IsRewarded()) SdkLog::Info("Interstitial ad hidden. Pre-loading the next ad.");
    // The reward flag has to be read before `CloseShow`, which empties the show.
    RaiseHidden(IsRewardEarned());
    if (IsRewarded()) SdkLog::Info("Rewarded ad hidden");
    CloseShow(Skipping::RestartsCapping);
}

}  // namespace glimmora
