#pragma once

#include "sdk/services/service_base.h"
#include "sdk/settings/norvik_sdk_data.h"
#include "sdk/settings/norvik_sdk_settings.h"

namespace glimmora {

/// Starts the client that answers the pre-bid requests of the MAX ads.
class AmazonService : public ServiceBase {
public:
    AmazonService(const NorvikSdkData& sdkData, const NorvikSdkSettings& sdkSettings)
        : ServiceBase("Amazon", Need::Optional), _sdkData(sdkData), _sdkSettings(sdkSettings) {}

private:
    Task<bool> Start(Cancellation cancellation) override;

    const NorvikSdkData& _sdkData;
    const NorvikSdkSettings& _sdkSettings;
};

}  // namespace glimmora
