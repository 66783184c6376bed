/*
 * Starts the adapter with the app id configured for the chosen mediation, all within the call, so
 * the returned task is already complete.
 */
#include "sdk/services/nefta_service.h"

#include "clients/clients.h"

namespace glimmora {

Task<bool> NeftaService::Start(Cancellation /*cancellation*/) {
    const std::string appId = GetNeftaAppId();
    // An empty id counts as a failed start, but since the service is optional, the manager goes
    // on.
    if (appId.empty()) {
        _log.Warning("Nefta App ID is empty, skipping initialization");
        return CompletedTask(false);
    }
    _log.Info("Initializing the Nefta adapter with App ID: {}", appId);
    Clients::Nefta().Initialize(appId, /*forwardImpressions=*/true);
    OnNeftaReady();
    return CompletedTask(true);
}

void NeftaService::OnNeftaReady() const {
    _log.Info("OnReady callback received - Nefta is fully initialized!");
    _log.Info("Nefta NUID: {}", Clients::Nefta().UserId());
}

}  // namespace glimmora
