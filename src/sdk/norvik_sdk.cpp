// The facade's creation and its reports. Its ad operations are in norvik_sdk_ads.cpp.

#include "sdk/norvik_sdk.h"

#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "core/storage/data_manager_impl.h"
#include "core/threading/main_thread_dispatcher.h"
#include "engine/platform/prefs.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene_object.h"
#include "sdk/remote/firebase_remote_config_service.h"
#include "sdk/remote/remote_config_default_value_config.h"
#include "sdk/sdk_console.h"
#include "sdk/sdk_switches.h"
#include "sdk/services/adjust_service.h"
#include "sdk/services/firebase_service.h"
#include "sdk/start_up/sdk_start_up.h"
#include "sdk/version_overlay.h"

namespace glimmora {
namespace {

constexpr const char* kDataStoreName = "norvik_sdk_saved_data";
// Used whole when the remote text cannot be parsed, and value by value when one of the given times
// is too short.
constexpr AirplaneModeSettings kFallbackConnectivity{false, 5, 5};

Ref<NorvikSdk> instance;
// Kept outside the instance, so the static accessors work even when no NorvikSdk object exists.
std::shared_ptr<RemoteConfigData> remoteConfigData;

template <class Asset>
bool LoadIfUnset(std::optional<Asset>& asset, std::string_view name) {
    if (asset) return true;
    const std::string path = fmt::format("NorvikSDK/{}.json", name);
    try {
        if (Resources::Exists(path)) asset = Asset::FromJson(Resources::ReadJson(path));
    } catch (const std::exception& error) {
        SdkLog::Error("{} cannot be used: {}", path, Log::EscapeMessage(error.what()));
    }
    if (!asset)
        SdkLog::Error("{0} is null, please create a {0} asset in the Resources/NorvikSDK folder", name);
    return asset.has_value();
}

template <class Service>
const Service* FindService(const SdkStartUp* startUp) {
    return startUp ? startUp->Services().GetService<Service>() : nullptr;
}

}  // namespace

// Serves a handler that subscribes after the fetch and would otherwise have missed it. The result
// tells whether the handler was called here.
bool LateSubscriberRule<LastFetchStatus>::Deliver(const std::function<void(LastFetchStatus)>& handler) {
    if (!NorvikSdk::IsRemoteConfigFetched()) return false;
    handler(LastFetchStatus::Success);
    Log::Info(
        "<color=cyan>Action of type LastFetchStatus invoked immediately because remote config is already "
        "fetched.</color>");
    return true;
}

// Late subscribers get a null report, so a handler of this event must check the pointer before
// reading it, as the one in SubscribeOwnHandlers does.
bool LateSubscriberRule<const SdkInitInfo*>::Deliver(const std::function<void(const SdkInitInfo*)>& handler) {
    if (!instance || !instance->IsSDKInitialized()) return false;
    handler(nullptr);
    Log::Info(
        "<color=cyan>Action of type SdkInitInfo invoked immediately because SDK is already "
        "initialized.</color>");
    return true;
}

// Defaulted here, where SdkStartUp is a complete type, as destroying the owned start-up requires.
NorvikSdk::NorvikSdk() = default;
NorvikSdk::~NorvikSdk() = default;

NorvikSdk* NorvikSdk::Instance() {
    return instance.Get();
}

void NorvikSdk::OnCreate() {
    MainThreadDispatcher::Instance();
    // A second object removes itself before it loads or subscribes anything, and the first one
    // stays in charge.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossLoads();

    // Comes before the decision at the end of this method, which reads the settings.
    LoadAssets();
    // The key's presence is enough, whatever value it has.
    if (Prefs::Has(SdkSwitches::kDebugPanel)) {
        Log::SetVerbose(true);
        if (ISdkConsole* console = ISdkConsole::Current()) console->StartOptionsPanel();
    }
    OpenDataStore();
    // Subscribed before the start-up can run, so its report reaches these handlers.
    SubscribeOwnHandlers();
    // Without a settings asset the SDK starts by itself.
    if (!settings || !settings->INITIALYZE_MANUALLY) Initialize(true);
}

void NorvikSdk::LoadAssets() {
    // The settings are looked for only once the data is there. If the data is missing and no
    // settings were set before, the start is therefore automatic.
    if (LoadIfUnset(data, "NorvikSdkData")) LoadIfUnset(settings, "NorvikSdkSettings");
}

void NorvikSdk::OpenDataStore() {
    try {
        _dataManager = std::make_unique<DataManagerImpl>(kDataStoreName);
    } catch (const std::exception& error) {
        // The game waits for the SDK, so a read-only disk must not keep it from starting.
        SdkLog::Error("The SDK's data store cannot be opened: {}", Log::EscapeMessage(error.what()));
    }
}

void NorvikSdk::SubscribeOwnHandlers() {
    OnFirstSessionAdCooldownEnded.Subscribe(*this, [] { SdkLog::Info("First session ad cooldown ended"); });
    OnSDKReady.Subscribe(*this, [](const SdkInitInfo* report) {
        // Null comes from the late delivery above and carries nothing to report.
        if (!report) return;
        if (!report->isFullyReady) return SdkLog::Warning("SDK Ready with issues: {}", report->errorMessage);
        SdkLog::Info("🎉 NorvikSDK Fully Ready!");
        // Reached only by a start without issues, as the other case has returned.
        Clients::Analytics().SetUserProperty("sdk_version", kVersion);
    });
}

// Can be called again: the no-ads flag is cleared, and a new start-up takes the place of the
// current one.
void NorvikSdk::Initialize(bool fromAutoInit) {
    if (!instance)
        return SdkLog::Warning("Instance of NorvikSdk is null, please check if the plugin is initialized");
    NorvikSdk& sdk = *instance;
    // Only reports the mismatch. The start-up below runs in either case.
    if (!fromAutoInit && !(sdk.settings && sdk.settings->INITIALYZE_MANUALLY)) {
        SdkLog::Critical(
            "The SDK initialization has been called but the plugin is set to initialize automatically, "
            "please "
            "check InitializeManually in the NorvikSdkData");
    }
    SdkLog::Info("Starting NorvikSdk initialization");
    sdk._hasNoAds = false;
    // The call may come from an event of the start-up that it replaces, which must first return.
    MainThread::Post([replaced = std::shared_ptr(std::move(sdk._startUp))] {});
    // The old start-up has already moved into the posted task, so StartUp() gives null while the
    // new one is being constructed.
    sdk._startUp = std::make_unique<SdkStartUp>(sdk, sdk._levelEvents);
    // Runs once it is stored, so code called during the run can reach it through StartUp().
    sdk._startUp->Run().Forget();
}

const SdkStartUp* NorvikSdk::StartUp() {
    return instance ? instance->_startUp.get() : nullptr;
}

bool NorvikSdk::HasStartUpEnded() {
    // Asks for the report, whereas IsSDKInitialized asks for the core alone. Both are false while
    // no start-up exists.
    return StartUp() && StartUp()->HasReported();
}

bool NorvikSdk::IsSDKInitialized() const {
    return _startUp && _startUp->IsCoreReady();
}

ServiceManager::ServiceList NorvikSdk::RegisteredServices() const {
    return _startUp ? _startUp->Services().Services() : ServiceManager::ServiceList();
}

RemoteConfigData* NorvikSdk::GetRemoteConfigData() {
    return remoteConfigData.get();
}

void NorvikSdk::SetRemoteConfigData(std::shared_ptr<RemoteConfigData> config) {
    remoteConfigData = std::move(config);
}

const RemoteConfigData& NorvikSdk::RemoteConfig() const {
    // For callers that cannot go on without a model. GetRemoteConfigData returns null in the same
    // situation.
    if (!remoteConfigData) throw std::runtime_error("The remote configuration has no model");
    return *remoteConfigData;
}

bool NorvikSdk::IsRemoteConfigFetched() {
    // A missing instance, start-up or service all read as not fetched.
    const auto* service = FindService<FirebaseRemoteConfigService>(StartUp());
    return service && service->IsConfigFetched();
}

// A parse error gives the fallback as a whole, and switched-off settings are returned unchecked.
// Otherwise each time is checked by itself: a check interval of 0 with a confirmation of 10
// becomes 5 and 10.
AirplaneModeSettings NorvikSdk::GetSettingsFromRemoteConfig() {
    AirplaneModeSettings settings;
    try {
        const char* key = RemoteConfigDefaultValueConfig::Strings::AIRPLANE_MODE_CONFIG;
        settings =
            AirplaneModeSettings::FromJson(remoteConfigData ? remoteConfigData->GetStringParameter(key) : "");
    } catch (const std::exception& error) {
        Log::Warning("Failed to parse Airplane Mode config from Remote Config: {}",
                     Log::EscapeMessage(error.what()));
        return kFallbackConnectivity;
    }
    // Below a second the watch would probe at every frame, or confirm an outage at once.
    if (!settings.isAirplaneModeEnabled) return settings;
    const auto atLeastASecond = [](int& seconds, int fallback, std::string_view name) {
        if (seconds >= 1) return;
        Log::Warning("Airplane Mode config: {} of {} is below one second, so the default {} is used", name,
                     seconds, fallback);
        // Replaced after the warning, which must still show the refused number.
        seconds = fallback;
    };
    atLeastASecond(settings.checkIntervalSeconds, kFallbackConnectivity.checkIntervalSeconds,
                   "CheckIntervalSeconds");
    atLeastASecond(settings.disconnectConfirmationSeconds,
                   kFallbackConnectivity.disconnectConfirmationSeconds, "DisconnectConfirmationSeconds");
    return settings;
}

void NorvikSdk::SendAdjustLevelEvent(int levelID) {
    // Set first, because the events below are not given the level and depend on the one recorded
    // here. It is recorded even when the missing model prevents sending.
    SetCurrentLevel(levelID);
    if (!instance || !remoteConfigData) return;
    instance->_levelEvents.SendLevelEvents(*remoteConfigData);
    // The player comes from the start-up. Until there is one, the level events go out without the
    // retention events.
    if (const NorvikPlayerInfo* player = instance->GetNorvikPlayerInfo()) {
        instance->_levelEvents.SendRetentionEvents(*remoteConfigData, *player);
    }
}

void NorvikSdk::SetCurrentLevel(int levelID) {
    if (instance) instance->_levelEvents.SetCurrentLevel(levelID);
}

int NorvikSdk::GetCurrentLevel() {
    // 0 also stands for a missing instance.
    return instance ? instance->_levelEvents.CurrentLevel() : 0;
}

void NorvikSdk::IAP(const std::string& productID, int microAmount, const std::string& currency,
                    const std::string& transactionId) {
    // Without the service the purchase is not reported, and it is not kept for later.
    if (const auto* service = FindService<AdjustService>(StartUp())) {
        service->OnIAP(productID, microAmount, currency, transactionId);
    }
}

void NorvikSdk::ShowAppVersion() {
    VersionOverlay::Show(kVersion);
}

void NorvikSdk::HideAppVersion() {
    VersionOverlay::Hide();
}

NorvikCrashlytics* NorvikSdk::GetNorvikCrashlytics() {
    // Belongs to the current start-up, which another Initialize replaces, so ask again instead of
    // keeping the pointer.
    return StartUp() ? StartUp()->Crashlytics() : nullptr;
}

NorvikAppRating* NorvikSdk::GetNorvikAppRating() {
    // Points into the instance and must not be used after that object is gone.
    return instance ? &instance->_appRating : nullptr;
}

std::optional<std::string> NorvikSdk::FirebaseUserId() {
    const auto* service = FindService<FirebaseService>(StartUp());
    return service ? service->FirebaseUserId() : std::nullopt;
}

std::string NorvikSdk::AnalyticsUserId() const {
    // A missing id becomes an empty string; FirebaseUserId keeps the two apart.
    return FirebaseUserId().value_or("");
}

const NorvikPlayerInfo* NorvikSdk::GetNorvikPlayerInfo() const {
    // Null before the first start-up, and for as long as the start-up has no player.
    return _startUp ? _startUp->Player() : nullptr;
}

bool NorvikSdk::IsFirstLaunch() const {
    // False also while the player is unknown, so it does not prove an earlier launch.
    return GetNorvikPlayerInfo() && GetNorvikPlayerInfo()->isFirstLaunch;
}

std::chrono::milliseconds NorvikSdk::GetDaySinceInstall() const {
    const NorvikPlayerInfo* player = GetNorvikPlayerInfo();
    // Gives a duration in milliseconds, not a count of days: one full day is 86,400,000. Zero also
    // stands for an unknown player.
    return player ? player->TimeSinceInstall() : std::chrono::milliseconds();
}

}  // namespace glimmora
