#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "core/events/norvik_action.h"
#include "engine/scene/component.h"
#include "sdk/ads/norvik_ad_provider.h"
#include "sdk/norvik_app_rating.h"
#include "sdk/services/service_manager.h"
#include "sdk/session/level_events.h"
#include "sdk/start_up/sdk_init_info.h"

namespace glimmora {

class IDataManager;
class NorvikCrashlytics;
class NorvikMonetizationEvent;
class SdkStartUp;

/// After a successful fetch, a new handler is called at once with `Success`.
template <>
struct LateSubscriberRule<LastFetchStatus> {
    static bool Deliver(const std::function<void(LastFetchStatus)>& handler);
};

/// Once the core is ready, a new handler is called at once with no report.
template <>
struct LateSubscriberRule<const SdkInitInfo*> {
    static bool Deliver(const std::function<void(const SdkInitInfo*)>& handler);
};

/// The game's one way into the publisher's SDK. It is placed in the first scene, survives every load, and
/// starts the services when it is created. Its static operations can be called at any time: when the facade,
/// the provider or an ad does not exist yet, they log a warning and give a neutral result. Main thread only.
class NorvikSdk : public Component, public IAdContext {
public:
    static constexpr const char* kVersion = "2.7.0";

    /// In the order of a start-up in which all goes well. The ad network may answer after the report, and
    /// the first session's cooldown usually ends long after it.
    static inline NorvikAction<LastFetchStatus> OnRemoteConfigFetched;
    static inline NorvikAction<bool> OnAdProviderInitialized;
    /// Raised once, however start-up went. The report is null for a late subscriber, and lasts for the call.
    static inline NorvikAction<const SdkInitInfo*> OnSDKReady;
    /// Follows `OnSDKReady` when the core is ready.
    static inline NorvikAction<> OnSDKInitialized;
    static inline NorvikAction<> OnFirstSessionAdCooldownEnded;

    /// Loaded from "NorvikSDK/" unless the scene sets them.
    std::optional<NorvikSdkData> data;
    std::optional<NorvikSdkSettings> settings;

    NorvikSdk();
    ~NorvikSdk() override;

    /// The live facade, or null.
    static NorvikSdk* Instance();
    /// Begins start-up. Only needed when the settings ask for a manual start.
    static void Initialize(bool fromAutoInit = false);
    /// Whether `OnSDKReady` has been raised. After a failed start-up a late subscriber is not called, so
    /// whoever waits for the SDK also asks this.
    static bool HasStartUpEnded();
    bool IsSDKInitialized() const;
    bool IsAdsInitialized() const;
    ServiceManager::ServiceList RegisteredServices() const;

    // Remote configuration. The model is null until it is built; it then holds at least the defaults.
    static RemoteConfigData* GetRemoteConfigData();
    static void SetRemoteConfigData(std::shared_ptr<RemoteConfigData> config);
    static bool IsRemoteConfigFetched();
    /// An interval or a period of the watch below one second takes the default, with a warning.
    static AirplaneModeSettings GetSettingsFromRemoteConfig();

    // Ads.
    static bool IsRewardedAdReady();
    static bool IsInterstitialAdReady();
    /// A banner asked for before the network has started is shown when it has.
    static void ShowBanner(bool bypassRemoteConfigRules = false);
    static void HideBanner();
    /// `forceShow` skips capping and the first session's delay.
    static bool ShowInterstitial(const std::string& placement, bool forceShow = false);
    /// With no rewarded ad object the result is false and `callback` is not called.
    static bool ShowRewarded(const std::string& placement, bool doNotResetInterstitialCooldown = false,
                             OnAdClosedCallback callback = {});
    /// Seconds; -1000 without a provider.
    static float GetTimeBeforeNextInterstitial();
    /// Seconds; -1 unless this is the first launch.
    float GetRemainTimeBeforeFirstSessionAd() const;
    /// For this run only. The banner is destroyed, and does not come back.
    static void SetNoAds(bool hasNoAds);
    bool HasNoAds() const override { return _hasNoAds; }

    // Attribution.
    static void SendAdjustLevelEvent(int levelID);
    static void SetCurrentLevel(int levelID);
    static int GetCurrentLevel();
    /// Reports a purchase's revenue, in millionths of the currency's unit.
    static void IAP(const std::string& productID, int microAmount, const std::string& currency,
                    const std::string& transactionId);

    static void ShowAppVersion();
    static void HideAppVersion();

    // What start-up has created so far; null or empty before that.
    static NorvikAdProvider* AdProvider();
    static NorvikBannerAd* NorvikBanner();
    static NorvikInterstitialAd* NorvikInterstitial();
    static NorvikRewardedAd* NorvikRewarded();
    static NorvikMonetizationEvent* GetNorvikMonetizationEvent();
    static NorvikCrashlytics* GetNorvikCrashlytics();
    static NorvikAppRating* GetNorvikAppRating();
    static std::optional<std::string> FirebaseUserId();
    const NorvikPlayerInfo* GetNorvikPlayerInfo() const;
    std::chrono::milliseconds GetDaySinceInstall() const;

private:
    void OnCreate() override;
    void LoadAssets();
    void OpenDataStore();
    void SubscribeOwnHandlers();

    bool IsFirstLaunch() const override;
    const RemoteConfigData& RemoteConfig() const override;
    std::string AnalyticsUserId() const override;

    /// Null without a facade, and before `Initialize`.
    static const SdkStartUp* StartUp();
    /// Like `AdProvider`, but silent.
    static NorvikAdProvider* FindProvider();
    /// Warns of what is missing.
    static bool HasSDKNullReference();

    std::unique_ptr<IDataManager> _dataManager;
    NorvikAppRating _appRating;
    LevelEvents _levelEvents;
    bool _hasNoAds = false;
    std::unique_ptr<SdkStartUp> _startUp;
};

}  // namespace glimmora
