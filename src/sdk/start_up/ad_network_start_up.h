#pragma once

#include <optional>

#include "sdk/ads/norvik_ad_provider.h"
#include "sdk/ads/norvik_monetization_event.h"
#include "sdk/services/service_manager.h"
#include "sdk/session/norvik_player_info.h"

namespace glimmora {

class AppLovinService;

/// The last phase of the SDK's start-up: chooses the mediation network, starts it, and owns its provider.
/// The ads load whenever the network answers, which may be after the phase has ended.
class AdNetworkStartUp : public Tracked {
public:
    /// All of it outlives this object.
    struct Inputs {
        ServiceManager& services;
        const NorvikSdkData& data;
        const NorvikSdkSettings& settings;
        const IAdContext& context;
        const NorvikPlayerInfo& player;
    };

    explicit AdNetworkStartUp(const Inputs& inputs) : _in(inputs) {}

    /// Waits for the network's answer for five seconds at most.
    Task<> Run();

    Mediation SelectedMediation() const { return _mediationSelected; }
    /// Whether the network has answered with success.
    bool IsInitialized() const { return _isAdProviderInitialized; }
    /// Both are null until the network is about to start.
    NorvikAdProvider* Provider() const { return _provider.get(); }
    NorvikMonetizationEvent* RevenueReporter() const { return _revenueReporter.get(); }

private:
    /// "AppLovin" or "AdMob".
    std::string_view NetworkName() const;
    Mediation DetermineMediationPlatform() const;

    /// Whether dynamic floors are wanted and their insights have started.
    Task<bool> StartFloorInsights();
    Ref<IThirdPartyService> PrepareAppLovin(bool withFloors);
    void ConfigureMaxFloors(const AppLovinService& service) const;
    Task<Ref<IThirdPartyService>> PrepareAdMob();

    void CreateProvider();
    Task<> StartNetwork(Ref<IThirdPartyService> network);
    void OnNetworkAnswered(bool success);

    Inputs _in;
    Mediation _mediationSelected = Mediation::ADMOB;
    std::optional<NorvikAdStrategy> _strategy;
    std::unique_ptr<NorvikAdProvider> _provider;
    std::unique_ptr<NorvikMonetizationEvent> _revenueReporter;
    bool _isAdProviderInitialized = false;
};

}  // namespace glimmora
