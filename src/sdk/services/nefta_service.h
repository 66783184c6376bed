#pragma once

#include "sdk/services/service_base.h"
#include "sdk/settings/norvik_sdk_data.h"

namespace glimmora {

/// Starts the adapter that gives price insights to the dynamic-floor loaders of either network.
class NeftaService : public ServiceBase {
public:
    NeftaService(const NorvikSdkData& sdkData, Mediation mediation)
        : ServiceBase("Nefta", Need::Optional), _sdkData(sdkData), _mediation(mediation) {}

    std::string GetNeftaAppId() const { return _sdkData.NeftaAppID(_mediation); }

private:
    Task<bool> Start(Cancellation cancellation) override;
    void OnNeftaReady() const;

    const NorvikSdkData& _sdkData;
    Mediation _mediation;
};

}  // namespace glimmora
