#pragma once

#include <optional>

#include "sdk/session/level_events.h"
#include "sdk/start_up/ad_network_start_up.h"
#include "sdk/start_up/sdk_init_info.h"

namespace glimmora {

class NorvikCrashlytics;
class NorvikSdk;

/// One start-up of the SDK: the first-run migration, the three phases and the ready report. It owns what
/// they create. Whatever goes wrong on the way, the report is made, once.
class SdkStartUp : public Tracked {
public:
    SdkStartUp(NorvikSdk& sdk, LevelEvents& levelEvents) : _sdk(sdk), _levelEvents(levelEvents) {}

    Task<> Run();

    /// Whether all three phases have ended.
    bool IsCoreReady() const { return _isCoreReady; }
    bool HasReported() const { return _hasReported; }

    const ServiceManager& Services() const { return _serviceManager; }
    /// Each is null until its step has run.
    const NorvikPlayerInfo* Player() const { return _player ? &*_player : nullptr; }
    const AdNetworkStartUp* AdNetwork() const { return _adNetwork ? &*_adNetwork : nullptr; }
    NorvikCrashlytics* Crashlytics() const { return _crashlytics.Get(); }

private:
    Task<> RunCoreServices();
    void ApplyRemoteConfig(const std::shared_ptr<RemoteConfigData>& config);
    Task<> RunOptionalServices();
    Task<> RunAdProvider();
    void RunPostInitialization();

    SdkInitInfo BuildReport() const;
    void InvokeSDKReadyCallback();

    NorvikSdk& _sdk;
    LevelEvents& _levelEvents;
    double _initStartTime = 0;
    ServiceManager _serviceManager;
    std::optional<NorvikPlayerInfo> _player;
    std::optional<AdNetworkStartUp> _adNetwork;
    Ref<NorvikCrashlytics> _crashlytics;
    bool _isCoreReady = false;
    bool _hasReported = false;
};

}  // namespace glimmora
