/*
 * Runs the SDK's start-up as a chain of awaited phases: core services, optional services, ad
 * provider, then the last setup, and ends with a report to the listeners. The order carries data
 * forward: the analytics user id goes into attribution, the session gives the player, and the ad
 * phase needs that player. A standard exception from a phase skips the rest and goes on to the
 * report, which reads from the members how far the run got.
 */
#include "sdk/start_up/sdk_start_up.h"

#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "sdk/ads/dynamic_bidding_manager.h"
#include "sdk/connectivity/internet_connection_service.h"
#include "sdk/norvik_sdk.h"
#include "sdk/remote/firebase_remote_config_service.h"
#include "sdk/sdk_console.h"
#include "sdk/sdk_switches.h"
#include "sdk/services/adjust_service.h"
#include "sdk/services/amazon_service.h"
#include "sdk/services/firebase_service.h"
#include "sdk/services/norvik_crashlytics.h"
#include "sdk/session/session.h"
#include "sdk/session/shared_preferences_converter.h"

namespace glimmora {
namespace {

// The shared pointer is taken by value, so the coroutine's frame keeps the config alive while it
// waits. The delay is compared with the clock itself and not with the routine's start: with a
// delay of 30 and the clock at 12, the event comes about 18 seconds later.
Routine WaitOutFirstSessionAdDelay(std::shared_ptr<const RemoteConfigData> config) {
    SdkLog::Info("Starting first session ad delay coroutine => {}", config->AdDelayFirstSession());
    while (Clock::RealTime() < config->AdDelayFirstSession()) co_await NextFrame();
    NorvikSdk::OnFirstSessionAdCooldownEnded.Invoke();
}

}  // namespace

Task<> SdkStartUp::Run() {
    Session::ConvertLegacyInstallTime();
    // The key is looked for after the legacy conversion, and its absence is what brings on the
    // migration.
    if (!Prefs::Has(Session::kInstallTimeKey)) co_await SharedPreferencesConverter::Migrate();

    // Set after the migration, so the reported time leaves the migration out.
    _initStartTime = Clock::RealTime();
    try {
        // The phases dereference both assets without a further check, so a missing one has to stop
        // the run here.
        if (!_sdk.data || !_sdk.settings)
            throw std::runtime_error("The SDK's data or settings asset is missing");
        co_await RunCoreServices();
        co_await RunOptionalServices();
        co_await RunAdProvider();
        RunPostInitialization();
    } catch (const std::exception& error) {
        SdkLog::Error("Error during SDK initialization: {}", Log::EscapeMessage(error.what()));
    }
    InvokeSDKReadyCallback();
}

Task<> SdkStartUp::RunCoreServices() {
    SdkLog::Info("===== Phase 1: Core Services =====");
    const auto& analytics = _serviceManager.Add<FirebaseService>();
    const auto& remoteConfig =
        _serviceManager.Add<FirebaseRemoteConfigService>(&NorvikSdk::SetRemoteConfigData);
    const Task<> start = _serviceManager.InitializeAllAsync();
    co_await start;

    // Analytics is critical, so from here on it is known to be up.
    const std::string userId = analytics.FirebaseUserId().value();
    analytics.SetUserId(userId);
    // Added after InitializeAllAsync because it takes the user id, so it is started by itself. Its
    // outcome is not tested, and the start-up goes on when it is false.
    const Task<bool> attribution =
        InitializeDirectly(_serviceManager.Add<AdjustService>(*_sdk.data, *_sdk.settings, userId));
    co_await attribution;

    _player = Session::SetUserSession();
    if (remoteConfig.IsInitialized()) {
        ApplyRemoteConfig(remoteConfig.ConfigData());
    } else {
        NorvikSdk::OnRemoteConfigFetched.Invoke(LastFetchStatus::Failure);
    }
}

void SdkStartUp::ApplyRemoteConfig(const std::shared_ptr<RemoteConfigData>& config) {
    NorvikSdk::SetRemoteConfigData(config);
    // Overrides are loaded before the event below, so that its listeners find them in place.
    if (Prefs::Has(SdkSwitches::kRemoteConfigOverride)) {
        SdkLog::Info("Remote Config override is active, applying overrides...");
        config->LoadRemoteConfigOverride();
    }
    NorvikSdk::OnRemoteConfigFetched.Invoke(LastFetchStatus::Success);

    _levelEvents.RestoreCurrentLevel();
    _levelEvents.SendRetentionEvents(*config, *_player);

    const AirplaneModeSettings connectivity = NorvikSdk::GetSettingsFromRemoteConfig();
    if (!connectivity.isAirplaneModeEnabled) {
        Log::Info("Airplane Mode detection is disabled");
    } else {
        InternetConnectionService::Initialize(connectivity.checkIntervalSeconds,
                                              connectivity.disconnectConfirmationSeconds, /*verbose=*/true);
    }
}

Task<> SdkStartUp::RunOptionalServices() {
    SdkLog::Info("===== Phase 2: Optional Services =====");
    const Task<bool> amazon =
        InitializeDirectly(_serviceManager.Add<AmazonService>(*_sdk.data, *_sdk.settings));
    co_await amazon;
}

Task<> SdkStartUp::RunAdProvider() {
    SdkLog::Info("===== Phase 3: Ad Provider =====");
    _adNetwork.emplace(AdNetworkStartUp::Inputs{_serviceManager, *_sdk.data, *_sdk.settings, _sdk, *_player});
    co_await _adNetwork->Run();
    // Reached once the network has answered or its wait has run out, so being core ready does not
    // mean that ads are ready.
    _isCoreReady = true;
}

void SdkStartUp::RunPostInitialization() {
    SdkLog::Info("===== Post Initialization =====");
    _crashlytics = Scenes::FindComponent<NorvikCrashlytics>();
    if (ISdkConsole* console = ISdkConsole::Current()) console->InitConsole();

    const auto& config = _serviceManager.GetService<FirebaseRemoteConfigService>()->ConfigData();
    if (_player->isFirstLaunch && config) _sdk.StartRoutine(WaitOutFirstSessionAdDelay(config));
}

// Works for a run that stopped early too: without an ad network or a player the report's defaults
// stay. When the phases have ended but the network has not answered, the message is the ad
// provider's; an exception in one of the three phases leaves _isCoreReady false and gives the core
// services' message.
SdkInitInfo SdkStartUp::BuildReport() const {
    SdkInitInfo report;
    report.isCoreReady = _isCoreReady;
    report.areAdsReady = _sdk.IsAdsInitialized();
    report.isFullyReady = report.isCoreReady && report.areAdsReady;
    if (!report.isFullyReady) {
        report.errorMessage =
            _isCoreReady ? "Ad provider failed to initialize" : "Core services failed to initialize";
    }
    if (NorvikSdk::IsRemoteConfigFetched()) report.remoteConfigStatus = LastFetchStatus::Success;
    report.isRemoteConfigOverridden = Prefs::Has(SdkSwitches::kRemoteConfigOverride);
    if (_adNetwork) report.activeMediation = _adNetwork->SelectedMediation();
    report.isDynamicBiddingEnabled = DynamicBiddingManager::HasAnyDynamicBiddingEnabled();
    for (const auto& service : _serviceManager.Services()) {
        report.servicesStatus[service->ServiceName()] = service->State();
    }
    report.initializationTimeSeconds = static_cast<float>(Clock::RealTime() - _initStartTime);
    report.firebaseUserId = NorvikSdk::FirebaseUserId().value_or("Unknown");
    if (_player) {
        report.sessionCount = _player->sessionCount;
        report.daysSinceInstall = _player->daySinceInstall;
        report.isFirstSession = _player->isFirstLaunch;
    }
    return report;
}

void SdkStartUp::InvokeSDKReadyCallback() {
    const SdkInitInfo report = BuildReport();
    SdkLog::Info("SDK Ready - Fully Ready: {}, Init Time: {:.2f}s", Strings::BoolText(report.isFullyReady),
                 report.initializationTimeSeconds);
    // Set before the events, so a listener that asks HasReported gets true.
    _hasReported = true;
    // The report is a local, so a listener that needs it after this method has ended must copy it.
    NorvikSdk::OnSDKReady.Invoke(&report);
    if (report.isCoreReady) NorvikSdk::OnSDKInitialized.Invoke();
}

}  // namespace glimmora
