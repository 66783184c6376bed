/*
 * Builds a page of text rows from values read once, at the moment of the call; nothing here
 * subscribes to changes. One entry point adds the blocks in order and hands the SDK instance,
 * which may be null, to the sections that need it, while small helpers turn states, flags and
 * pointers into coloured text. Without an instance the page still has the app, mediation and
 * version blocks, and it ends after the two blocks that report the instance as missing.
 */
#include "sdk/debug/pages/info_page.h"

#include <fmt/format.h>

#include "clients/clients.h"
#include "engine/platform/host.h"
#include "sdk/ads/dynamic_bidding_manager.h"
#include "sdk/ads/max/amazon_status.h"
#include "sdk/debug/platform_helpers.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

struct ServiceInfo {
    const char* name;
    bool isCritical;
};

// The names are compared exactly with those the registered services report, so a service that
// changes its name would show as not registered. The order here is the order of the rows.
constexpr std::array<ServiceInfo, 7> kKnownServices{{
    {"Firebase", true},
    {"Firebase Remote Config", true},
    {"Adjust", true},
    {"Amazon", false},
    {"Nefta", false},
    {"AppLovin MAX", true},
    {"AdMob", true},
}};

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string Verdict(bool good, std::string_view ifGood = "Success", std::string_view ifBad = "Failed") {
    return good ? Colored("green", ifGood) : Colored("red", ifBad);
}

// Takes an untyped pointer so that one helper serves components of unrelated types; only null is
// coloured.
std::string Presence(const void* object) {
    return object ? "Found" : Colored("red", "Null");
}

// Tests the provider and not an instance, since the Mediation block is built even when there is no
// instance.
std::string MediationText() {
    const NorvikAdProvider* provider = NorvikSdk::AdProvider();
    return Colored("green", provider ? NameOf(provider->GetMediation()) : "Unknown");
}

const char* GetServiceStatusColor(ServiceInitState state) {
    switch (state) {
        case ServiceInitState::NotInitialized: return "gray";
        case ServiceInitState::Initializing: return "yellow";
        case ServiceInitState::Initialized: return "green";
        case ServiceInitState::Failed: return "red";
        case ServiceInitState::TimedOut: return "orange";
    }
    // Reached only by a value outside the listed states. The switch has no default, so a compiler
    // can warn when a newly added state is left out.
    return "white";
}

/// Empty for a service that is not registered.
std::optional<ServiceInitState> StateOf(const NorvikSdk& sdk, std::string_view name) {
    std::optional<ServiceInitState> state;
    // The loop does not stop at a match, so if two services share a name, the later one in the
    // list gives the state.
    for (const auto& service : sdk.RegisteredServices()) {
        if (service->ServiceName() == name) state = service->State();
    }
    return state;
}

void AddAppInfo(NorvikDebuggerBloc& bloc) {
    bloc.AddSlotInfo("App Version", Host::Version());
    bloc.AddSlotInfo("Bundle Identifier", Host::Identifier());
    bloc.AddSlotInfo("Platform", Host::Platform());
    bloc.AddSlotInfo(Host::ProductName() + " Engine Version", Host::EngineVersion());
    bloc.AddSlotInfo("Device Model", Host::DeviceModel());
    bloc.AddSlotInfo("Operating System", Host::OperatingSystem());
}

void AddSdkVersions(NorvikDebuggerBloc& bloc) {
    bloc.AddSlotInfo("NorvikSdk Version", NorvikSdk::kVersion);
    bloc.AddSlotInfo("AppLovin SDK", Clients::Max().Version());
    bloc.AddSlotInfo("Amazon SDK", "2.0.0");
    bloc.AddSlotInfo("Firebase SDK", FirebaseHelper::GetFirebaseSdkVersion());
    bloc.AddSlotInfo("AdMob SDK", AdmobHelper::CheckAdMobDependencyVersions());
}

void SetupServicesStatusSection(NorvikDebuggerBloc& bloc, const NorvikSdk* sdk) {
    if (!sdk) return bloc.AddSlotInfo("SDK Instance", Colored("red", "Not Found"));

    // The empty optional is a key of its own here and counts the services that are not registered.
    std::map<std::optional<ServiceInitState>, int> counts;
    for (const ServiceInfo& service : kKnownServices) {
        const std::optional<ServiceInitState> state = StateOf(*sdk, service.name);
        ++counts[state];
        bloc.AddSlotInfo(fmt::format("[{}] {}", service.isCritical ? 'C' : 'O', service.name),
                         state ? Colored(GetServiceStatusColor(*state), NameOf(*state))
                               : Colored("grey", "Not Registered"));
    }
    bloc.AddSlotInfo("", "");
    // Indexing creates a missing key with zero, so a state that no service is in prints 0.
    // Services in other states are in none of the three figures: with four initialized, one
    // initializing and two unregistered, the line reads 4 initialized, 0 failed, 2 not registered.
    bloc.AddSlotInfo("Summary", fmt::format("{} initialized, {} failed, {} not registered",
                                            counts[ServiceInitState::Initialized],
                                            counts[ServiceInitState::Failed], counts[std::nullopt]));
    bloc.AddSlotInfo("Active Mediation", MediationText());
    bloc.AddSlotInfo("Dynamic Bidding", DynamicBiddingManager::HasAnyDynamicBiddingEnabled()
                                            ? Colored("green", "Enabled")
                                            : Colored("grey", "Disabled"));
    bloc.AddSlotInfo("", "");
    bloc.AddSlotInfo("Legend", "[C] = Critical  |  [O] = Optional");
}

void AddComponents(NorvikDebuggerBloc& bloc, const NorvikSdk* sdk) {
    bloc.AddSlotInfo("NorvikSdk Instance", Presence(sdk));
    // The row above has already reported a null instance; the next two rows call through the
    // pointer.
    if (!sdk) return;
    bloc.AddSlotInfo("SDK Initialization", Verdict(sdk->IsSDKInitialized()));
    bloc.AddSlotInfo("Ads Initialization", Verdict(sdk->IsAdsInitialized()));
    bloc.AddSlotInfo("NorvikBanner", Presence(NorvikSdk::NorvikBanner()));
    bloc.AddSlotInfo("NorvikInterstitial", Presence(NorvikSdk::NorvikInterstitial()));
    bloc.AddSlotInfo("NorvikRewarded", Presence(NorvikSdk::NorvikRewarded()));
    bloc.AddSlotInfo("NorvikMonetizationEvent", Presence(NorvikSdk::GetNorvikMonetizationEvent()));
    bloc.AddSlotInfo("NorvikCrashlytics", Presence(NorvikSdk::GetNorvikCrashlytics()));
}

void AddAmazonStatuses(NorvikDebuggerBloc& bloc) {
    bloc.AddSlotInfo("Banner", AmazonStatus::Of(AdKind::Banner));
    bloc.AddSlotInfo("Interstitial", AmazonStatus::Of(AdKind::Interstitial));
    bloc.AddSlotInfo("Rewarded", AmazonStatus::Of(AdKind::Rewarded));
    bloc.AddSlotInfo("MREC", AmazonStatus::Of(AdKind::MRec));
}

void AddFetchStatus(NorvikDebuggerBloc& bloc) {
    const FetchInfo fetch = Clients::RemoteConfig().LastFetch();
    // When the fetch did not succeed, the value has two lines, the status and then the reason,
    // inside one red tag.
    bloc.AddSlotInfo("Fetch Status", Verdict(fetch.status == LastFetchStatus::Success, "Success",
                                             NameOf(fetch.status) + '\n' + NameOf(fetch.failureReason)));
    bloc.AddSlotInfo("Config Fetched", Verdict(NorvikSdk::IsRemoteConfigFetched(), "Yes", "No"));
}

}  // namespace

void BuildInfoPage(const BlocList& blocs) {
    const NorvikSdk* sdk = NorvikSdk::Instance();
    AddAppInfo(blocs.Add("App Info"));
    blocs.Add("Mediation").AddSlotInfo("Mediation Selected", MediationText());
    AddSdkVersions(blocs.Add("SDK Versions"));
    SetupServicesStatusSection(blocs.Add("Services Status"), sdk);
    AddComponents(blocs.Add("NorvikSdk Components"), sdk);
    if (!sdk) return;
    AddAmazonStatuses(blocs.Add("Amazon APS"));
    blocs.Add("Firebase")
        .AddSlotInfo("User ID", NorvikSdk::FirebaseUserId().value_or(Colored("red", "Not Set")));
    AddFetchStatus(blocs.Add("Firebase Remote Config"));
}

}  // namespace glimmora
