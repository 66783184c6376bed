#pragma once

#include "clients/ads/admob_client.h"
#include "sdk/services/service_base.h"

namespace glimmora {

/// Gathers the player's consent and starts the AdMob client. Neither step has a time limit of its own.
class AdMobService : public ServiceBase {
public:
    AdMobService() : ServiceBase("AdMob", Need::Critical, Wording::AdMobNetwork) {}

    /// False only when the player's answer forbids ad requests: a failure to ask counts as true.
    Task<bool> InitializeConsentAsync(Cancellation cancellation = {});
    /// False before the consent step.
    bool CanRequestAds() const;

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) const;

private:
    Task<bool> Start(Cancellation cancellation) override;

    bool _consentBegun = false;
};

}  // namespace glimmora
