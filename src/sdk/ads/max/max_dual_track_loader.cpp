/*
 * Ties one ad format to a DualTrack: after the pre-bid it listens to MAX and starts loading, then
 * routes MAX's events to the tracks and to the show callbacks. Present compares the states and
 * revenues that the tracks keep, and the chosen request is marked Shown. When that ad is hidden or
 * fails to display, its request is released and loading starts again, while the other request
 * keeps its ad.
 */
#include "sdk/ads/max/max_dual_track_loader.h"

#include "sdk/ads/max/amazon_status.h"
#include "sdk/ads/max/pre_bid.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

constexpr const char* kUnknownError = "Unknown error";

const char* HandlerName(AdEventType type) {
    switch (type) {
        case AdEventType::Loaded: return "OnAdLoadedEvent";
        case AdEventType::LoadFailed: return "OnAdFailedEvent";
        case AdEventType::Displayed: return "OnAdDisplayedEvent";
        case AdEventType::DisplayFailed: return "OnAdDisplayFailedEvent";
        case AdEventType::Hidden: return "OnAdHiddenEvent";
        case AdEventType::Clicked: return "OnAdClickedEvent";
        default: return "OnAdRevenuePaidEvent";
    }
}

}  // namespace

// The tracks are built from the base's `_units`, because `units` has been moved into the base by
// then.
MaxDualTrackLoader::MaxDualTrackLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment)
    : MaxLoader(kind, std::move(units), environment), _tracks(kind, _units.normal, _units.dynamic) {
    SdkLog::Info("CONSTRUCTOR: Norvik{}ApplovinDualTrack", _name);
}

// A standard exception from the bid handling ends here, so loading starts even when the bid could
// not be passed on.
void MaxDualTrackLoader::OnPreBid(const PreBidResult& result) {
    try {
        result.success ? TakeBid(result) : TakeNoBid(result);
    } catch (const std::exception& error) {
        SdkLog::Error("{} Exception in OnAmazon{}{}: {}", _tracks.Tag(), IsRewarded() ? "LoadAd" : "AdLoad",
                      result.success ? "Success" : "Failed", Log::EscapeMessage(error.what()));
        if (result.success) AmazonStatus::Set(_kind, fmt::format("Exception: {}", error.what()));
    }
    InitializeAdProvider();
}

void MaxDualTrackLoader::TakeBid(const PreBidResult& result) const {
    // A success without a payload has nothing to pass on: it is recorded, and loading goes ahead
    // without a bid.
    if (!result.payload) {
        SdkLog::Warning("Amazon response is null");
        return AmazonStatus::Set(_kind, "Response was null");
    }
    PreBid::PassToMax(result, _units.normal);
    PreBid::PassToMax(result, _units.dynamic);
    ReportPreBidSuccess();
}

void MaxDualTrackLoader::TakeNoBid(const PreBidResult& result) const {
    SdkLog::Info("[DualTrack] OnAmazonAdLoadFailed - AdUnitA: '{}', AdUnitB: '{}'", _units.normal,
                 _units.dynamic);
    for (const auto& [track, adUnit] : {std::pair{'A', _units.normal}, std::pair{'B', _units.dynamic}}) {
        // The payload is the same for both units, so without one the loop ends on its first pass.
        if (!result.payload) break;
        SdkLog::Info("[DualTrack] Setting amazon_ad_error for {}: {}", track, adUnit);
        PreBid::PassToMax(result, adUnit);
    }
    AmazonStatus::Set(_kind, result.errorMessage.value_or(kUnknownError));
    SdkLog::Warning("{} Amazon failed to initialize => {}", _name, result.errorMessage.value_or(""));
}

void MaxDualTrackLoader::InitializeAdProvider() {
    // A live subscription means that this has run. A second run would replace it through Listen
    // and ask for loads again.
    if (IsListening())
        return SdkLog::Warning("{} already initialized, skipping duplicate subscription", _name);
    Listen();
    SdkLog::Info("{} initialized, loading first ads", _name);
    LoadAd();
}

void MaxDualTrackLoader::LoadAd() {
    SdkLog::Info("{} LoadAd called", _name);
    _tracks.StartLoading();
}

void MaxDualTrackLoader::DestroyAd() {
    // With the subscription gone, MAX events still queued for the main thread are dropped, and
    // Present refuses until Listen is called again.
    StopListening();
    FailShow();
}

bool MaxDualTrackLoader::IsReady() const {
    return _tracks.a.state == TrackState::Ready || _tracks.b.state == TrackState::Ready;
}

bool MaxDualTrackLoader::Present(const std::string& placement) {
    AdRequest& a = _tracks.a;
    AdRequest& b = _tracks.b;
    SdkLog::Info("{} show attempt - A: {} (rev:{}), B: {} (rev:{})", _name, NameOf(a.state), a.revenue,
                 NameOf(b.state), b.revenue);
    // A tie goes to A. With A at 0.02 and B at 0.05, B is tried first, and A if that fails. At
    // most one is shown, since `||` stops at the first success.
    const bool prefersB = b.revenue > a.revenue;
    const bool shown =
        IsListening() && (TryShow(prefersB ? b : a, placement) || TryShow(prefersB ? a : b, placement));
    SdkLog::Info("{} show result: {}", _name, Strings::BoolText(shown));
    return shown;
}

bool MaxDualTrackLoader::TryShow(AdRequest& request, const std::string& placement) {
    if (request.state != TrackState::Ready) return false;
    // Clears state and revenue before MAX is asked: if MAX has no ad, the request is already idle
    // and StartLoading can load it again.
    request.Reset();
    if (!Clients::Max().IsReady(request.adUnitId)) {
        _tracks.Status("TryShow {} - not ready in MAX", request.adUnitId);
        _tracks.StartLoading();
        return false;
    }
    // Set before Show, because an event may be handled inside that call. A display failure there
    // makes the request idle, and setting Shown after it would keep the unit from loading.
    request.state = TrackState::Shown;
    _tracks.Status("Showing {}", request.adUnitId);
    Clients::Max().Show(_kind, request.adUnitId, IsRewarded() ? placement : "");
    return true;
}

void MaxDualTrackLoader::OnEvent(const MaxAdEvent& event) {
    if (!IsRewarded()) return Handle(event);
    try {
        // Rewarded ads get a copy, since the event is const and an empty error text is filled in.
        // Their exceptions are logged here, while those of interstitials pass to the caller.
        MaxAdEvent complete = event;
        if (complete.error.message.empty()) complete.error.message = kUnknownError;
        Handle(complete);
    } catch (const std::exception& error) {
        SdkLog::Error("{} Exception in {}: {}", _tracks.Tag(), HandlerName(event.type),
                      Log::EscapeMessage(error.what()));
    }
}

void MaxDualTrackLoader::Handle(const MaxAdEvent& event) {
    const std::string& adUnit = event.ad.adUnit;
    switch (event.type) {
        case AdEventType::Loaded: return _tracks.OnLoaded(event.ad);
        case AdEventType::LoadFailed: return _tracks.OnLoadFailed(adUnit, event.error);
        case AdEventType::Displayed:
            _tracks.Status("Displayed {}", adUnit);
            SdkLog::Info("{} {} displayed", _name, adUnit);
            return RaiseDisplayed();
        case AdEventType::Clicked:
            _tracks.Status("Clicked {}", adUnit);
            return SdkLog::Info("{} {} clicked", _name, adUnit);
        case AdEventType::RevenuePaid: return _tracks.Status("Revenue paid {}: {}", adUnit, event.ad.revenue);
        case AdEventType::RewardEarned: return EarnReward();
        case AdEventType::DisplayFailed: return OnDisplayFailed(adUnit, event.error.message);
        case AdEventType::Hidden: return OnHidden(adUnit);
        default: return;
    }
}

void MaxDualTrackLoader::OnDisplayFailed(const std::string& adUnit, const std::string& message) {
    // Released first, so that callbacks raised below already find this unit used up, and
    // StartLoading at the end finds it idle.
    _tracks.Release(adUnit);
    _tracks.Status("Display failed {}: {}", adUnit, message);
    const std::string line = fmt::format("{} {} failed to display: {}", _name, adUnit, message);
    IsRewarded() ? SdkLog::Error("{}", line) : SdkLog::Warning("{}", line);
    RaiseDisplayFailed();
    FailShow();
    _tracks.StartLoading();
}

void MaxDualTrackLoader::OnHidden(const std::string& adUnit) {
    _tracks.Release(adUnit);
    _tracks.Status("Hidden {}", adUnit);
    const bool earned = IsRewardEarned();
    // The order differs by format: a rewarded show is closed before its hidden callback is raised,
    // an interstitial after it. Both use the `earned` value read before closing.
    if (IsRewarded()) {
        SdkLog::Info("Rewarded {} hidden, success: {}", adUnit, Strings::BoolText(earned));
        CloseShow(Skipping::LeavesCapping);
        RaiseHidden(earned);
    } else {
        SdkLog::Info("Interstitial {} hidden", adUnit);
        RaiseHidden(earned);
        CloseShow(Skipping::LeavesCapping);
    }
    _tracks.StartLoading();
}

}  // namespace glimmora
