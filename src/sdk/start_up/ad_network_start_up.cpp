/*
 * Picks AppLovin or AdMob, prepares it, builds the matching ad provider and revenue reporter, and
 * then starts the network with a limit on the wait. Dynamic bidding comes first, because its
 * outcome decides how AppLovin is configured before it starts. The provider has to exist before
 * the network starts, since the network's answer is passed on to it. That answer comes through the
 * main thread's queue and may do so after Run has ended.
 */
#include "sdk/start_up/ad_network_start_up.h"

#include <fmt/format.h>

#include "clients/clients.h"
#include "core/threading/main_thread_dispatcher.h"
#include "engine/platform/prefs.h"
#include "sdk/ads/admob/norvik_ad_provider_admob.h"
#include "sdk/ads/admob/norvik_monetization_event_admob.h"
#include "sdk/ads/dynamic_bidding_manager.h"
#include "sdk/ads/max/norvik_ad_provider_applovin.h"
#include "sdk/ads/max/norvik_monetization_event_applovin.h"
#include "sdk/norvik_sdk.h"
#include "sdk/remote/firebase_remote_config_service.h"
#include "sdk/sdk_switches.h"
#include "sdk/services/admob_service.h"
#include "sdk/services/applovin_service.h"
#include "sdk/services/nefta_service.h"
#include "sdk/services/stopwatch.h"
#include "sdk/session/norvik_core_event.h"

namespace glimmora {
namespace {

constexpr int kNetworkWaitMilliseconds = 5000;
constexpr int kInsightsWaitMilliseconds = 500;

void LogFloorSwitch(std::string_view format, AdUnitType type) {
    SdkLog::Info("{} Dynamic Bidding: {}", format,
                 Strings::BoolText(DynamicBiddingManager::IsDynamicBiddingEnabled(Mediation::ADMOB, type)));
}

}  // namespace

Task<> AdNetworkStartUp::Run() {
    _mediationSelected = DetermineMediationPlatform();
    Clients::Analytics().SetUserProperty("sdk_mediation", NameOf(_mediationSelected));
    SdkLog::Info("Selected mediation: {}", NameOf(_mediationSelected));
    NorvikCoreEvent::TriggerSessionStartEvent(&_in.player);
    // CreateProvider dereferences this optional, so it has to be filled before the provider is
    // made.
    _strategy.emplace(_in.context.RemoteConfig().Capping());

    SdkLog::Info("Using <color=magenta>{}</color> mediation", NetworkName());
    const bool withFloors = co_await StartFloorInsights();
    Ref<IThirdPartyService> network;
    if (_mediationSelected == Mediation::APPLOVIN) {
        network = PrepareAppLovin(withFloors);
    } else {
        const Task<Ref<IThirdPartyService>> preparation = PrepareAdMob();
        network = co_await preparation;
    }
    CreateProvider();

    const Task<> start = StartNetwork(network);
    co_await start;
}

std::string_view AdNetworkStartUp::NetworkName() const {
    return _mediationSelected == Mediation::APPLOVIN ? "AppLovin" : "AdMob";
}

// A forced network wins by the mere presence of its key, whatever value is stored, and AppLovin's
// key is asked first. While remote config is not initialized the answer is AppLovin.
Mediation AdNetworkStartUp::DetermineMediationPlatform() const {
    if (Prefs::Has(SdkSwitches::kForceAppLovin)) return Mediation::APPLOVIN;
    if (Prefs::Has(SdkSwitches::kForceAdMob)) return Mediation::ADMOB;
    if (!_in.services.GetService<FirebaseRemoteConfigService>()->IsInitialized()) return Mediation::APPLOVIN;

    const std::string remote = Clients::RemoteConfig().GetValue("mediation").text;
    const auto names = [&remote](std::string_view network) {
        return remote.find(network) != std::string::npos;
    };
    // AdMob has to be named alone: "admob" gives ADMOB, while "admob,applovin", an empty text and
    // "AdMob" give APPLOVIN, as the search is case-sensitive.
    return names("admob") && !names("applovin") ? Mediation::ADMOB : Mediation::APPLOVIN;
}

// Returns false both when no dynamic bidding is enabled and when the service fails to start, so
// the caller goes on without floors in either case.
Task<bool> AdNetworkStartUp::StartFloorInsights() {
    SdkLog::Info("Loading Dynamic Bidding config from Remote Config");
    DynamicBiddingManager::LoadConfigFromJson(_in.context.RemoteConfig().DynamicBiddingFloorConfig());
    LogFloorSwitch("Banner", AdUnitType::BANNER);
    LogFloorSwitch("Interstitial", AdUnitType::INTERSTITIAL);
    LogFloorSwitch("Rewarded", AdUnitType::REWARDED);
    const bool dynamicBiddingNeeded = DynamicBiddingManager::HasAnyDynamicBiddingEnabled();
    SdkLog::Info("Dynamic bidding needed: {}", Strings::BoolText(dynamicBiddingNeeded));
    if (!dynamicBiddingNeeded) co_return false;

    SdkLog::Info("===== Initializing Nefta for Dynamic Bidding =====");
    const Task<bool> start = InitializeDirectly(_in.services.Add<NeftaService>(_in.data, _mediationSelected));
    const bool started = co_await start;
    if (!started) {
        SdkLog::Warning("Nefta init failed, continuing with {} without dynamic bidding", NetworkName());
        co_return false;
    }
    SdkLog::Info("Waiting {}ms for Nefta to be fully ready...", kInsightsWaitMilliseconds);
    // Dividing by 1000.0 keeps the fraction: 500 becomes 0.5 seconds, where an integer division
    // would give 0.
    co_await Delay(kInsightsWaitMilliseconds / 1000.0);
    co_return true;
}

Ref<IThirdPartyService> AdNetworkStartUp::PrepareAppLovin(bool withFloors) {
    SdkLog::Info("===== Initializing AppLovin SDK =====");
    auto& service = _in.services.Add<AppLovinService>();
    if (withFloors) ConfigureMaxFloors(service);
    service.SetUserId(_in.context.AnalyticsUserId());
    SdkLog::Info("===== Creating Ad Provider =====");
    return service;
}

// Collects the dynamic ad unit ids of the enabled interstitial and rewarded types and hands them
// over as one text: ids "x" and "y" give "x,y". Another type, such as a banner, is logged and left
// out. With no ids the parameter is still set, to an empty text.
void AdNetworkStartUp::ConfigureMaxFloors(const AppLovinService& service) const {
    std::vector<std::string> units;
    for (const AdUnitType type : DynamicBiddingManager::GetEnabledAdUnits()) {
        SdkLog::Info("Checking dynamic bidding for ad unit type: {}", NameOf(type));
        if (type == AdUnitType::INTERSTITIAL || type == AdUnitType::REWARDED) {
            units.push_back(_in.data.GetDynamicAdUnit(Mediation::APPLOVIN, type));
            SdkLog::Info("Adding {} dynamic bidding ad unit: {}", Strings::ToLowerAscii(NameOf(type)),
                         units.back());
        } else {
            SdkLog::Warning("Unsupported AdUnitType for dynamic bidding: {}", NameOf(type));
        }
    }
    service.SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(units, ",")));
    SdkLog::Info("Configured AppLovin dynamic bidding with {} ad units", units.size());
}

// Consent is gathered before the service is registered and started. A false answer is logged and
// does not stop the start-up.
Task<Ref<IThirdPartyService>> AdNetworkStartUp::PrepareAdMob() {
    const auto service = std::make_shared<AdMobService>();
    SdkLog::Info("===== AdMob: Step 1 - Consent =====");
    const Stopwatch stopwatch;
    const Task<bool> consent = service->InitializeConsentAsync();
    const bool consented = co_await consent;
    SdkLog::Info("[Init] AdMob Consent ({}ms)", stopwatch.Milliseconds());
    if (!consented) SdkLog::Warning("AdMob consent gathering had issues, continuing anyway");

    SdkLog::Info("===== AdMob: Step 2 - SDK Init =====");
    // The manager gets the shared pointer here, before the local one ends with this coroutine; the
    // caller gets a Ref to the same object.
    _in.services.RegisterService(service);
    co_return service.get();
}

void AdNetworkStartUp::CreateProvider() {
    const AdEnvironment environment{*_strategy, _in.data, _in.settings, _in.context};
    if (_mediationSelected == Mediation::APPLOVIN) {
        _provider = std::make_unique<NorvikAdProviderApplovin>(environment);
        _revenueReporter = std::make_unique<NorvikMonetizationEventApplovin>(_in.context);
    } else {
        _provider = std::make_unique<NorvikAdProviderAdmob>(environment);
        _revenueReporter = std::make_unique<NorvikMonetizationEventAdmob>();
    }
}

// The limit ends the wait and not the start itself. An answer after 1200 ms lets Run go on then;
// one after 7000 ms brings the warning at 5000 ms, and the callback below still handles it when it
// comes.
Task<> AdNetworkStartUp::StartNetwork(Ref<IThirdPartyService> network) {
    const Stopwatch stopwatch;
    const Task<bool> start = network->InitializeAsync({});
    const Task<bool> race = EndsWithin(start, kNetworkWaitMilliseconds / 1000.0);
    const bool inTime = co_await race;
    if (inTime) {
        SdkLog::Info("[Init] {} ({}ms) - State: {}", NetworkName(), stopwatch.Milliseconds(),
                     NameOf(network->State()));
    } else {
        SdkLog::Warning("[Init] {} timed out after {}ms, continuing without waiting", NetworkName(),
                        kNetworkWaitMilliseconds);
    }

    // Attached whatever the race gave. The lambda copies the task to read its outcome, and the
    // stopwatch so that the logged time counts from the start of the initialization. This object
    // may be gone by then, hence the test of self.
    start.OnDone([self = Ref(this), start, stopwatch] {
        if (!self) return;
        const bool success = start.Status() == TaskStatus::Succeeded && start.Result();
        SdkLog::Info("[Init] {} init complete ({}ms) - success: {}", self->NetworkName(),
                     stopwatch.Milliseconds(), Strings::BoolText(success));
        MainThreadDispatcher::Enqueue([self, success] { self->OnNetworkAnswered(success); });
    });
}

// The provider is told on failure too, but loads ads only on success. The flag is set before the
// event, so a listener that asks IsInitialized gets the same answer as its argument.
void AdNetworkStartUp::OnNetworkAnswered(bool success) {
    _provider->OnSdkInitialized();
    if (success) _provider->LoadAds();
    _isAdProviderInitialized = success;
    NorvikSdk::OnAdProviderInitialized.Invoke(success);
}

}  // namespace glimmora
