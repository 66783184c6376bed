#pragma once

#include "sdk/services/service_base.h"
#include "sdk/settings/norvik_sdk_data.h"
#include "sdk/settings/norvik_sdk_settings.h"

namespace glimmora {

/// Starts the attribution client, ties its reports to the analytics user id, and reports purchases.
class AdjustService : public ServiceBase {
public:
    AdjustService(const NorvikSdkData& sdkData, const NorvikSdkSettings& sdkSettings,
                  std::string firebaseUserId);

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) const;
    /// Reports what is left of a purchase after tax and the store's share. `revenue` is in millionths.
    void OnIAP(const std::string& productId, double revenue, const std::string& currency,
               const std::string& transactionId) const;

private:
    Task<bool> Start(Cancellation cancellation) override;

    const NorvikSdkData& _sdkData;
    const NorvikSdkSettings& _sdkSettings;
    std::string _firebaseUserId;
};

}  // namespace glimmora
