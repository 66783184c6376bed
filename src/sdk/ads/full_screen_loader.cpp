/*
 * Carries a show from request to callback. `Show` claims the screen and calls the subclass's
 * `Present`; later `FailShow` or `CloseShow` ends it, both through `EndShow`. The claim is one
 * pointer shared by all loaders, so an interstitial also blocks a rewarded ad.
 */
#include "sdk/ads/full_screen_loader.h"

#include <utility>

#include "engine/base/log.h"
#include "sdk/ads/norvik_ad_event.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

/// The loader whose show has not ended yet.
Ref<FullScreenLoader> onScreen;

/// What the game's code throws must not keep a loader from loading its next ad.
void Answer(const AdShow& show, bool success) {
    if (show.onClosed) Log::Guard([&] { show.onClosed(success); });
}

template <class... Args>
void Raise(const Event<Args...>& hook, Args... arguments) {
    Log::Guard([&] { hook.Raise(arguments...); });
}

}  // namespace

FullScreenLoader::FullScreenLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment)
    : _kind(kind),
      _name(NameOf(kind)),
      _lowerName(Strings::ToLowerAscii(_name)),
      _units(std::move(units)),
      _environment(environment) {}

bool FullScreenLoader::Show(AdShow show) {
    if (onScreen) {
        SdkLog::Warning("{} not shown: another ad is on the screen.", _name);
        // Answers the new request from its own copy and leaves `_show` alone, since this same
        // loader may be the one on the screen.
        Answer(show, false);
        return false;
    }
    // Copied because `Present` takes a reference, and a failure during the call empties `_show`.
    const std::string placement = show.placement;
    _show = std::move(show);
    // Claimed before `Present`, so that a request made from inside it is refused.
    onScreen = this;

    bool shown = false;
    Log::Guard([&] { shown = Present(placement); });
    // An exception leaves `shown` false and ends here too. If the show has already been failed,
    // its callback is gone and is not called again.
    if (!shown) FailShow();
    return shown;
}

void FullScreenLoader::FailShow() {
    EndShow(false);
}

void FullScreenLoader::CloseShow(Skipping skipping) {
    // Both values are worked out before `EndShow` clears `_show`. A rewarded ad closed early gives
    // success false, yet capping restarts if `skipping` is `RestartsCapping` and the show does not
    // leave capping alone.
    const bool success = !IsRewarded() || _show.rewardEarned;
    const bool restartsCapping =
        !_show.leavesCappingAlone && (success || skipping == Skipping::RestartsCapping);
    EndShow(success);
    if (restartsCapping) _environment.strategy.StartCapping();
}

void FullScreenLoader::EndShow(bool success) {
    // Cleared first, since the callback may ask for the next ad.
    if (onScreen == this) onScreen = nullptr;
    // The exchange empties `_show` before the callback runs, so a show started from the callback
    // keeps its own request.
    Answer(std::exchange(_show, {}), success);
}

void FullScreenLoader::RaiseDisplayed() const {
    Raise(IsRewarded() ? NorvikAdEvent::OnRewardedAdDisplay : NorvikAdEvent::OnInterstitialAdDisplayed);
}

void FullScreenLoader::RaiseDisplayFailed() const {
    if (!IsRewarded()) Raise(NorvikAdEvent::OnInterstitialAdDisplayFailed);
}

void FullScreenLoader::RaiseHidden(bool rewardEarned) const {
    if (IsRewarded()) return Raise(NorvikAdEvent::OnRewardedAdHidden, rewardEarned);
    Raise(NorvikAdEvent::OnInterstitialAdHidden);
}

}  // namespace glimmora
