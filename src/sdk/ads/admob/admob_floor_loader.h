#pragma once

#include "engine/async/routine.h"
#include "sdk/ads/admob/admob_loader.h"
#include "sdk/ads/backoff.h"
#include "sdk/ads/full_screen_ads.h"

namespace glimmora {

enum class AdState {
    Idle,
    WaitingForInsights,
    LoadingWithFloor,
    LoadingWithoutFloor,
    WaitingForRetry,
    Ready,
    Showing,
};
constexpr auto EnumNames(AdState) {
    return std::array{
        "Idle",   "WaitingForInsights", "LoadingWithFloor", "LoadingWithoutFloor", "WaitingForRetry", "Ready",
        "Showing"};
}

/// The AdMob loader for dynamic floors. It holds one ad at most. A cycle asks Nefta for a floor and loads the
/// dynamic unit with it; failing that it loads the normal unit, the back-fill, with up to three retries. A
/// closed ad starts the next cycle. After the last retry or a display failure, only `LoadAd` does.
class AdMobFloorLoader final : public AdMobLoader {
public:
    AdMobFloorLoader(AdKind kind, AdUnitIds units, const AdEnvironment& environment);

    void InitializeAd() override;
    void LoadAd() override;
    void DestroyAd() override;
    bool IsReady() const override { return _state == AdState::Ready; }
    AdState State() const { return _state; }

private:
    using LoadHandler = void (AdMobFloorLoader::*)(const std::optional<AdError>& error);

    void GetInsightsAndLoad();
    void OnInsights(const std::optional<AdInsights>& insights);
    void LoadWithFloor();
    void OnFloorLoadFailed(const std::optional<AdError>& error);
    void LoadWithoutFloor();
    void OnBackfillFailed(const std::optional<AdError>& error);
    void Request(const std::string& adUnit, const AdMobRequest& request, LoadHandler onFailed);
    void OnLoaded(std::shared_ptr<IAdMobAd> ad, bool withFloor);
    void ScheduleBackfillRetryOrGiveUp();
    Routine RetryBackfillAfterDelay(double seconds);

    bool Present(const std::string& placement) override;
    void LogPayment(std::int64_t micros, const std::string& currency) const override;
    void OnDisplayFailed(const AdError& error) override;
    void OnHidden() override;
    void BecomeIdle();

    AdState _state = AdState::Idle;
    std::shared_ptr<IAdMobAd> _currentAd;
    bool _loadedWithFloor = false;
    /// In US cents, from the last insight.
    int _floorCentsRusd = 0;
    std::optional<AdInsight> _lastInsight;
    Backoff _backfillRetries;
    RoutineHandle _retryRoutine;
};

using NorvikInterstitialAdmobDynamicFloor = InterstitialOf<AdMobFloorLoader, Tells::Everything>;
using NorvikRewardedAdmobDynamicFloor = RewardedOf<AdMobFloorLoader>;

}  // namespace glimmora
