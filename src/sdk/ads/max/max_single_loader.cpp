/*
 * Drives one MAX unit in a loop of load, show and reload. The pre-bid result is put on the unit,
 * then listening and loading begin, and from there MAX's events steer it. A failed load is
 * repeated through RetryAfter, while a hidden ad or a failed display calls LoadAd directly. No
 * load state is kept here: readiness is asked of MAX each time.
 */
#include "sdk/ads/max/max_single_loader.h"

#include "engine/async/delay.h"
#include "sdk/ads/max/amazon_status.h"
#include "sdk/ads/max/pre_bid.h"
#include "sdk/sdk_log.h"

namespace glimmora {

void MaxSingleLoader::OnPreBid(const PreBidResult& result) {
    // Passed on whether the bid succeeded or not, and before InitializeAdProvider, so that it
    // precedes the first load.
    PreBid::PassToMax(result, _units.normal);
    InitializeAdProvider();
    if (result.success) return ReportPreBidSuccess();

    const std::string message = result.errorMessage.value_or("");
    AmazonStatus::Set(_kind, IsRewarded() ? message : "Failed to initialize");
    SdkLog::Warning("{} Amazon {} failed to initialize => {}", _name, _lowerName, message);
}

void MaxSingleLoader::InitializeAdProvider() {
    // Listening comes first, or the answer to the first load could be missed.
    Listen();
    LoadAd();
}

void MaxSingleLoader::LoadAd() {
    Clients::Max().Load(_kind, _units.normal);
    IsRewarded() ? SdkLog::Info("Rewarded Loading...") : SdkLog::Info("Interstitial loading...");
}

void MaxSingleLoader::DestroyAd() {
    throw std::logic_error(fmt::format("Destroying the MAX {} ad is not implemented", _lowerName));
}

bool MaxSingleLoader::IsReady() const {
    return Clients::Max().IsReady(_units.normal);
}

bool MaxSingleLoader::Present(const std::string& placement) {
    if (!IsReady()) {
        if (!IsRewarded()) SdkLog::Warning("No interstitial ready.");
        return false;
    }
    Clients::Max().Show(_kind, _units.normal, placement);
    return true;
}

void MaxSingleLoader::OnEvent(const MaxAdEvent& event) {
    switch (event.type) {
        case AdEventType::Loaded: return OnLoaded();
        case AdEventType::LoadFailed: return RetryAfter(event).Forget();
        case AdEventType::Displayed:
            RaiseDisplayed();
            if (!IsRewarded()) SdkLog::Info("Interstitial successfully shown.");
            return;
        case AdEventType::Clicked:
            if (!IsRewarded()) SdkLog::Info("Interstitial clicked.");
            return;
        case AdEventType::RewardEarned: return EarnReward();
        case AdEventType::DisplayFailed: return OnDisplayFailed(event.error);
        case AdEventType::Hidden: return OnHidden();
        default: return;
    }
}

void MaxSingleLoader::OnLoaded() {
    _backoff.Reset();
    IsRewarded() ? SdkLog::Info("Rewarded loaded, ready to show to the player")
                 : SdkLog::Info("Interstitial successfully loaded, ready to show.");
}

// Takes the event by value, so the coroutine keeps its own copy and `error` does not depend on the
// caller's event. Another failure arrives as LoadFailed and takes the next wait from the backoff,
// until OnLoaded resets it.
Task<> MaxSingleLoader::RetryAfter(MaxAdEvent failure) {
    const double seconds = _backoff.Next();
    const AdError& error = failure.error;
    if (IsRewarded()) {
        SdkLog::Warning("Rewarded failed to load, retrying ... => {} {} {}", failure.ad.adUnit, error.code,
                        error.message);
    } else {
        SdkLog::Warning("Interstitial failed to load, retrying with delay => {} | {} | {} | {}", seconds,
                        failure.ad.adUnit, error.code, error.message);
    }
    co_await Delay(seconds);
    LoadAd();
}

void MaxSingleLoader::OnDisplayFailed(const AdError& error) {
    RaiseDisplayFailed();
    if (IsRewarded()) {
        SdkLog::Error("Rewarded failed to display => {} {} {} (ad might be buggy or not available).",
                      _units.normal, error.code, error.message);
    }
    FailShow();
    LoadAd();
}

void MaxSingleLoader::OnHidden() {
    // Read before the show is closed, then used for the callback and for the log line after
    // closing.
    const bool earned = IsRewardEarned();
    RaiseHidden(earned);
    if (!IsRewarded()) SdkLog::Info("Interstitial closed by the player, preloading the next.");
    CloseShow(Skipping::LeavesCapping);
    if (IsRewarded()) {
        SdkLog::Info("Rewarded seen by the player with success status => {}, preloading next ad...",
                     Strings::BoolText(earned));
    }
    // Comes last, so the callbacks and the end of this show are dealt with before the next load is
    // requested.
    LoadAd();
}

}  // namespace glimmora
