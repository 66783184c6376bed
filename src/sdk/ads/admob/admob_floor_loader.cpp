/*
 * Runs the load cycle of one full-screen ad as a state machine, with `_state` deciding which calls
 * are accepted. `LoadAd` asks for an insight, whose price becomes either a request with a floor
 * or, when it is unusable, one without. `Request` sends both kinds and routes each answer to
 * `OnLoaded` or to the failure handler of that step. Answers and show events come back through
 * `ViaAdMobExecutor`. Closing an ad leads through `BecomeIdle` into `LoadAd` again.
 */
#include "sdk/ads/admob/admob_floor_loader.h"

#include <limits>

#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

constexpr int kInsightsTimeoutSeconds = 5;
constexpr int kMaxBackfillRetries = 3;
constexpr double kInitialRetryDelaySeconds = 1;
// Rewarded ads use the larger multiplier, so their waits grow faster from the same first delay.
constexpr double kInterstitialRetryMultiplier = 2;
constexpr double kRewardedRetryMultiplier = 4;
constexpr int kCentsPerDollar = 100;
// 64 bits wide so that the ceiling is computed in that width; ten times a large `int` floor would
// overflow an `int`.
constexpr std::int64_t kCeilingOverFloor = 10;

/// Rounded down; 0 for a price that is negative, too large or no number.
int ToCents(double price) {
    // A price of 0.257 gives 25 cents and 0.009 gives 0. The range is checked before the cast,
    // since converting a double that doesn't fit an `int` is undefined. Comparisons with NaN are
    // false, so it ends as 0 too.
    const double cents = std::floor(price * kCentsPerDollar);
    return cents > 0 && cents <= std::numeric_limits<int>::max() ? static_cast<int>(cents) : 0;
}

}  // namespace

// `IsRewarded()` can be used for the back-off because the base class, which receives `kind`, is
// constructed before the members.
AdMobFloorLoader::AdMobFloorLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment)
    : AdMobLoader(kind, std::move(units), environment,
                  kind == AdKind::Rewarded ? "[AdmobRewardedDynamic] " : "[AdmobInterDynamic] "),
      _backfillRetries(kInitialRetryDelaySeconds,
                       IsRewarded() ? kRewardedRetryMultiplier : kInterstitialRetryMultiplier) {
    SdkLog::Info("{}Initialized with normal ad unit: {}, dynamic ad unit: {}, Amazon ad unit: {}", _tag,
                 _units.normal, _units.dynamic, _units.amazon);
}

void AdMobFloorLoader::InitializeAd() {
    SdkLog::Info("{}Init {} dynamic floor ad provider {}", _tag, _lowerName, _units.amazon);
    LoadAd();
}

// Starts a cycle only from `Idle`, so a repeated call can neither start a second request nor
// replace an ad that is ready or showing. The reset gives each new cycle its full number of
// retries.
void AdMobFloorLoader::LoadAd() {
    if (_state != AdState::Idle) {
        return SdkLog::Warning("{}LoadAd() called but ad is already loading or ready (state: {}).", _tag,
                               NameOf(_state));
    }
    _backfillRetries.Reset();
    GetInsightsAndLoad();
}

void AdMobFloorLoader::GetInsightsAndLoad() {
    _state = AdState::WaitingForInsights;
    SdkLog::Info("{}GetInsightsAndLoad START - requesting Nefta insights for {}", _tag, _units.dynamic);
    // The answer may arrive after `GetInsights` has returned, when the try block around that call
    // no longer covers it. The callback therefore catches its own exceptions. Either way an
    // insight failure costs only the floor, not the ad.
    const auto onAnswer = ViaAdMobExecutor(*this, [this](const std::optional<AdInsights>& insights) {
        try {
            OnInsights(insights);
        } catch (const std::exception& error) {
            SdkLog::Error("{}Exception processing Nefta insights: {}", _tag,
                          Log::EscapeMessage(error.what()));
            LoadWithoutFloor();
        }
    });
    try {
        Clients::Nefta().GetInsights(_kind, _lastInsight, kInsightsTimeoutSeconds, onAnswer);
    } catch (const std::exception& error) {
        SdkLog::Error("{}Exception calling Nefta GetInsights: {}", _tag, Log::EscapeMessage(error.what()));
        LoadWithoutFloor();
    }
}

void AdMobFloorLoader::OnInsights(const std::optional<AdInsights>& insights) {
    if (!insights) {
        SdkLog::Warning("{}Nefta insights returned NULL. Loading without floor.", _tag);
        return LoadWithoutFloor();
    }
    if (!insights->Of(_kind)) {
        SdkLog::Warning("{}Nefta insight._{} is NULL. Loading without floor.", _tag, _lowerName);
        return LoadWithoutFloor();
    }
    // Kept across cycles and passed to the next `GetInsights` call. An answer without an insight
    // for this kind returns earlier and leaves the previous one in place.
    _lastInsight = insights->Of(_kind);
    const double price = _lastInsight->floorPrice;
    _floorCentsRusd = ToCents(price);

    const std::string forUnit = IsRewarded() ? "" : " for ad unit " + _units.dynamic;
    // Zero stands for every price that `ToCents` can't use, including one below a cent.
    if (_floorCentsRusd == 0) {
        SdkLog::Info("{}Nefta floor price too low ({}). Loading without floor{}.", _tag, price, forUnit);
        return LoadWithoutFloor();
    }
    SdkLog::Info("{}Nefta floor price: {} -> rusd: {} cents{}{}", _tag, price, _floorCentsRusd, forUnit,
                 IsRewarded() ? "" : ". Loading with floor.");
    LoadWithFloor();
}

// The state is set before `Request`, which reads it to remember what kind of load this is. A floor
// of 25 cents goes out with a ceiling of 250, both as text.
void AdMobFloorLoader::LoadWithFloor() {
    _state = AdState::LoadingWithFloor;
    const int floor = _floorCentsRusd;
    const std::int64_t ceiling = floor * kCeilingOverFloor;
    if (IsRewarded()) {
        SdkLog::Info("{}Loading rewarded with dynamic floor: {} cents (${:.2f}), ceiling: {} cents", _tag,
                     floor, static_cast<float>(floor) / kCentsPerDollar, ceiling);
    } else {
        SdkLog::Info("{}Loading with floor {}c (ceiling: {}c) using dynamic ad unit: {}", _tag, floor,
                     ceiling, _units.dynamic);
    }
    const AdMobRequest request{.extras = {{AdMobExtra::kFloor, std::to_string(floor)},
                                          {AdMobExtra::kCeiling, std::to_string(ceiling)}}};
    Request(_units.dynamic, request, &AdMobFloorLoader::OnFloorLoadFailed);
}

void AdMobFloorLoader::OnFloorLoadFailed(const std::optional<AdError>& error) {
    if (error) {
        SdkLog::Warning("{}Load with floor {}c failed: {}. Retrying without floor.", _tag, _floorCentsRusd,
                        error->Text());
    } else {
        SdkLog::Warning("{}Load with floor returned null ad and null error. Retrying without floor.", _tag);
    }
    LoadWithoutFloor();
}

// Every fallback meets here: no insight, no usable price, an exception, a failed load with floor,
// and each retry. A failure from here on goes to the retries and never back to the floor.
void AdMobFloorLoader::LoadWithoutFloor() {
    _state = AdState::LoadingWithoutFloor;
    if (IsRewarded()) {
        SdkLog::Info("{}Loading rewarded without floor (fallback) using {}.", _tag, _units.normal);
    } else {
        SdkLog::Info("{}Loading interstitial without floor (fallback) for ad unit: {}", _tag, _units.normal);
    }
    Request(_units.normal, CreateAdRequest(_environment.context), &AdMobFloorLoader::OnBackfillFailed);
}

void AdMobFloorLoader::OnBackfillFailed(const std::optional<AdError>& error) {
    error ? SdkLog::Error("{}Load without floor failed: {}", _tag, error->Text())
          : SdkLog::Error("{}Load without floor returned null ad and null error.", _tag);
    ScheduleBackfillRetryOrGiveUp();
}

void AdMobFloorLoader::Request(const std::string& adUnit, const AdMobRequest& request, LoadHandler onFailed) {
    // `withFloor` is captured when the request goes out, so the answer is judged by its own
    // request and not by the state at that later time. An ad that comes together with an error
    // counts as failed.
    const auto onAnswer = [this, onFailed, withFloor = _state == AdState::LoadingWithFloor](
                              const std::shared_ptr<IAdMobAd>& ad, const std::optional<AdError>& error) {
        ad && !error ? OnLoaded(ad, withFloor) : (this->*onFailed)(error);
    };
    Clients::AdMob().Load(_kind, adUnit, request, ViaAdMobExecutor(*this, onAnswer));
}

void AdMobFloorLoader::OnLoaded(std::shared_ptr<IAdMobAd> ad, bool withFloor) {
    _currentAd = std::move(ad);
    // Outlives the loading states, so that `Present` and `LogPayment` can still tell how the ad
    // was obtained.
    _loadedWithFloor = withFloor;
    _state = AdState::Ready;
    const std::string adUnit = SafeGetAdUnitId(*_currentAd);
    withFloor ? SdkLog::Info("{}Loaded WITH floor {}c. Ad unit: {}", _tag, _floorCentsRusd, adUnit)
              : SdkLog::Info("{}Loaded WITHOUT floor (fallback). Ad unit: {}", _tag, adUnit);
}

// The first load without a floor isn't a retry, so one cycle makes up to four such loads: the
// first and three more. Then the loader goes idle and waits for `LoadAd`.
void AdMobFloorLoader::ScheduleBackfillRetryOrGiveUp() {
    if (_backfillRetries.Failures() >= kMaxBackfillRetries) {
        SdkLog::Warning("{}Backfill exhausted all {} retries. Giving up until next LoadAd() cycle.", _tag,
                        kMaxBackfillRetries);
        return BecomeIdle();
    }
    // Taken before the log line, which reads the failure count after this step and so numbers the
    // retry about to start.
    const double seconds = _backfillRetries.Next();
    SdkLog::Info("{}Backfill no-fill. Scheduling retry {}/{} in {}s.", _tag, _backfillRetries.Failures(),
                 kMaxBackfillRetries, seconds);
    _state = AdState::WaitingForRetry;
    _retryRoutine = Routines::Start(*this, RetryBackfillAfterDelay(seconds));
}

Routine AdMobFloorLoader::RetryBackfillAfterDelay(double seconds) {
    co_await Seconds(seconds);
    // The state may have moved on during the wait; loading then would overwrite it.
    if (_state != AdState::WaitingForRetry) {
        co_return SdkLog::Info("{}Retry cancelled (state changed to {}).", _tag, NameOf(_state));
    }
    SdkLog::Info("{}Retry {}/{} - reloading without floor.", _tag, _backfillRetries.Failures(),
                 kMaxBackfillRetries);
    LoadWithoutFloor();
}

bool AdMobFloorLoader::Present(const std::string& placement) {
    if (!IsReady()) {
        SdkLog::Warning("{}{} ad is not ready yet.", _tag, _name);
        return false;
    }
    // Set before the ad is shown, so that `IsReady()` is false at once and an event that ends the
    // show isn't overwritten by a late `Showing`.
    _state = AdState::Showing;
    SdkLog::Info("{}Showing {} {}.", _tag, _lowerName,
                 _loadedWithFloor ? fmt::format("with floor {}c", _floorCentsRusd) : "without floor");
    ShowAndFollow(*_currentAd, placement);
    return true;
}

void AdMobFloorLoader::LogPayment(std::int64_t micros, const std::string& currency) const {
    SdkLog::Info("{}Ad paid event: {} {} ({})", _tag, micros, currency,
                 _loadedWithFloor ? fmt::format("floor: {}c", _floorCentsRusd) : "no floor");
}

// Ends in `Idle` without loading again, unlike `OnHidden`, so an ad that can't be displayed
// doesn't start an endless loop of loads.
void AdMobFloorLoader::OnDisplayFailed(const AdError& error) {
    SdkLog::Error("{}Ad failed to display: {}", _tag, error.message);
    RaiseDisplayFailed();
    FailShow();
    BecomeIdle();
}

// The reward is read before `CloseShow` ends the show. `BecomeIdle` must come before `LoadAd`,
// which would otherwise refuse because the state is still `Showing`.
void AdMobFloorLoader::OnHidden() {
    SdkLog::Info("{}Ad hidden. Reloading next ad.", _tag);
    RaiseHidden(IsRewardEarned());
    CloseShow(Skipping::RestartsCapping);
    BecomeIdle();
    LoadAd();
}

void AdMobFloorLoader::DestroyAd() {
    Post([this] {
        SdkLog::Info("{}Destroying ad.", _tag);
        // Following stops first, so events of the destroyed ad no longer reach the show handlers.
        // `Destroy` needs the pointer that `BecomeIdle` drops.
        StopFollowing();
        if (_currentAd) _currentAd->Destroy();
        BecomeIdle();
        FailShow();
    });
}

// Common end of a cycle. It stops a waiting retry and releases the reference to the ad, but
// doesn't call `Destroy`. The last insight stays for the next request.
void AdMobFloorLoader::BecomeIdle() {
    _retryRoutine.Stop();
    _currentAd.reset();
    _state = AdState::Idle;
}

}  // namespace glimmora
