/*
 * Runs two ad requests as small state machines that read each other's state. StartLoading moves an
 * idle request to a floor load or a default load; MAX answers through OnLoaded and OnLoadFailed,
 * and Nefta through OnInsights. A result is recorded first and StartLoading is called after it, so
 * that the other request may move too. A failed request keeps its loading state until Retry sets
 * it idle.
 */
#include "sdk/ads/max/dual_track.h"

#include <thread>

#include "sdk/ads/hand_over.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

constexpr int kTimeoutInSeconds = 5;
constexpr double kNoCustomFloor = -1;

// A thread id has no portable number of its own, so its hash serves as one in the log.
std::size_t ThreadNumber() {
    return std::hash<std::thread::id>()(std::this_thread::get_id());
}

}  // namespace

DualTrack::DualTrack(AdKind kind, std::string adUnitA, std::string adUnitB)
    : a{std::move(adUnitA)}, b{std::move(adUnitB)}, _kind(kind) {}

// The order matters: B is judged by the state that A has after its own turn. With both idle at the
// start, A becomes LoadingWithInsights, so B finds the floor load taken and, with no first result
// yet, stays idle.
void DualTrack::StartLoading() {
    Trace("=== StartLoading BEGIN === {}", FullState());
    Load(a, b.state);
    Trace("After Load(A) - {}", States());
    Load(b, a.state);
    Trace("=== StartLoading END === {}", States());
}

void DualTrack::Load(AdRequest& request, TrackState other) {
    if (request.state != TrackState::Idle) return;
    // Any other state than LoadingWithInsights leaves the floor load free. Example: A is Ready and
    // B idle, so B asks for a floor. If A is waiting to retry its floor load instead, B loads by
    // default.
    if (other != TrackState::LoadingWithInsights) {
        GetInsightsAndLoad(request);
    } else if (_isFirstResponseReceived) {
        LoadDefault(request);
    }
}

void DualTrack::GetInsightsAndLoad(AdRequest& request) {
    Trace("GetInsightsAndLoad START - {}", request.adUnitId);
    // Set before the call, because the answer may be handled inside it, and StartLoading must
    // already see this request as busy.
    request.state = TrackState::LoadingWithInsights;

    // `request` is the member a or b, so the reference holds as long as this object, whose life is
    // checked before the handler runs.
    const auto handOver = ViaDispatcher(*this, [this, &request](const std::optional<AdInsights>& insights) {
        OnInsights(request, insights);
    });
    // May run on the client's thread, so it works on copies of the kind and the unit id and
    // touches no member.
    const auto onAnswer = [handOver, kind = _kind, adUnit = request.adUnitId](const auto& insights) {
        if (kind == AdKind::Interstitial) {
            Log::Info("[DualTrack] >>> RAW CALLBACK RECEIVED for {} (thread: {})", adUnit, ThreadNumber());
        }
        handOver(insights);
    };
    try {
        Clients::Nefta().GetInsights(_kind, request.insight, kTimeoutInSeconds, onAnswer);
        Trace("GetInsightsAndLoad END (after GetInsights call) - {}", request.adUnitId);
    } catch (const std::exception& error) {
        Log::Error("{} Exception calling GetInsights: {}", Tag(), Log::EscapeMessage(error.what()));
        RestartAfterFailedLoad(request);
    }
}

void DualTrack::OnInsights(AdRequest& request, const std::optional<AdInsights>& insights) {
    const std::string& adUnit = request.adUnitId;
    Trace(">>> GetInsights CALLBACK RECEIVED for {} (on thread: {})", adUnit, ThreadNumber());
    Trace(">>> DISPATCH EXECUTING for {}", adUnit);
    if (!insights) {
        Trace("Insights NULL for {}", adUnit);
        if (_kind == AdKind::Interstitial) Status("Insights returned null for {}", adUnit);
        return RestartAfterFailedLoad(request);
    }
    if (!insights->Of(_kind)) {
        Trace("{} insight missing for {}", NameOf(_kind), adUnit);
        return RestartAfterFailedLoad(request);
    }
    // Kept so that the next GetInsights call can pass it back; OnLoaded clears it.
    request.insight = insights->Of(_kind);
    Trace("Insight value: {}", request.insight->floorPrice);
    try {
        SendRequest(request, request.insight);
    } catch (const std::exception& error) {
        Log::Error("{} Exception in dispatch: {}", Tag(), Log::EscapeMessage(error.what()));
        RestartAfterFailedLoad(request);
    }
}

void DualTrack::LoadDefault(AdRequest& request) {
    Trace("LoadDefault START - {}", request.adUnitId);
    request.state = TrackState::Loading;
    if (_kind == AdKind::Rewarded) Status("Loading {} as Default", request.adUnitId);
    SendRequest(request, std::nullopt);
}

void DualTrack::SendRequest(const AdRequest& request, const std::optional<AdInsight>& insight) const {
    const std::string& adUnit = request.adUnitId;
    const std::string floor = insight ? fmt::format("{}", insight->floorPrice) : "";
    IMaxClient& max = Clients::Max();
    // Both parameters are written before every load, so a default load replaces what an earlier
    // floor load set on the same unit.
    max.SetUnitParameter(adUnit, MaxParameter::kDisableAutoRetries, insight ? "true" : "false");
    max.SetUnitParameter(adUnit, MaxParameter::kFloor, floor);
    Clients::Nefta().OnExternalMediationRequest(_kind, adUnit, insight, kNoCustomFloor);
    Trace(">>> LOADING {} {} {}", _kind == AdKind::Rewarded ? "REWARDED" : "INTERSTITIAL", adUnit,
          insight ? "with floor " + floor : "as DEFAULT");
    max.Load(_kind, adUnit);
}

void DualTrack::OnLoaded(const MaxAdInfo& ad) {
    Trace(">>> OnAdLoadedEvent {}, revenue: {}", ad.adUnit, ad.revenue);
    AdRequest* request = FindLoading(ad.adUnit);
    if (!request) return;
    Clients::Nefta().OnExternalMediationRequestLoaded(ad);
    Status("Loaded {} at revenue: {}", ad.adUnit, ad.revenue);
    request->insight.reset();
    request->backoff.Reset();
    request->state = TrackState::Ready;
    request->revenue = ad.revenue;

    Trace("Before StartLoading - {}", FullState());
    // The request is Ready by now, which frees the floor load: with A just loaded and B idle,
    // StartLoading gives it to B.
    _isFirstResponseReceived = true;
    StartLoading();
    SdkLog::Info("{} {} loaded, ready to show", NameOf(_kind), ad.adUnit);
}

void DualTrack::OnLoadFailed(const std::string& adUnit, const AdError& error) {
    Trace(">>> OnAdFailedEvent {}: {}", adUnit, error.message);
    AdRequest* request = FindLoading(adUnit);
    if (!request) return;
    Clients::Nefta().OnExternalMediationRequestFailed(adUnit, error);
    Status("Load failed {}: {}", adUnit, error.message);
    SdkLog::Warning("{} {} failed to load: {}", NameOf(_kind), adUnit, error.message);
    Trace("Before RestartAfterFailedLoad - {}", FullState());
    RestartAfterFailedLoad(*request);
}

// Keeps the insight and the backoff, and loads nothing: the callers follow with StartLoading.
void DualTrack::Release(const std::string& adUnit) {
    if (AdRequest* request = Find(adUnit)) request->Reset();
}

// Serves missing insights, exceptions and failed loads alike. A loading request keeps its state
// here, so StartLoading passes over it and may start the other one; setting it idle at once would
// skip the wait.
void DualTrack::RestartAfterFailedLoad(AdRequest& request) {
    Routines::Start(*this, Retry(&request, request.backoff.Next()));
    _isFirstResponseReceived = true;
    StartLoading();
}

Routine DualTrack::Retry(AdRequest* request, double seconds) {
    co_await Seconds(seconds);
    request->state = TrackState::Idle;
    StartLoading();
}

AdRequest* DualTrack::Find(const std::string& adUnit) {
    if (adUnit == a.adUnitId) return &a;
    return adUnit == b.adUnitId ? &b : nullptr;
}

AdRequest* DualTrack::FindLoading(const std::string& adUnit) {
    AdRequest* request = Find(adUnit);
    if (!request) Trace("AdRequest not found for {}", adUnit);
    return request;
}

std::string DualTrack::States() const {
    return fmt::format("A:{}, B:{}", NameOf(a.state), NameOf(b.state));
}

std::string DualTrack::FullState() const {
    return fmt::format("{}, FirstResponse:{}", States(), Strings::BoolText(_isFirstResponseReceived));
}

}  // namespace glimmora
