#pragma once

#include <map>
#include <string>

#include "clients/remote_config_client.h"
#include "sdk/services/third_party_service.h"
#include "sdk/settings/ad_units.h"

namespace glimmora {

/// How the SDK's start-up went, at the moment it ended.
struct SdkInitInfo {
    bool HasErrors() const { return !errorMessage.empty(); }

    bool isFullyReady = false;
    bool isCoreReady = false;
    /// False while the ad network has not answered, which it may still do.
    bool areAdsReady = false;
    LastFetchStatus remoteConfigStatus = LastFetchStatus::Failure;
    bool isRemoteConfigOverridden = false;
    Mediation activeMediation = Mediation::ADMOB;
    bool isDynamicBiddingEnabled = false;
    std::map<std::string, ServiceInitState> servicesStatus;
    std::string errorMessage;
    float initializationTimeSeconds = 0;
    std::string firebaseUserId;
    int sessionCount = 0;
    float daysSinceInstall = 0;
    bool isFirstSession = false;
};

}  // namespace glimmora
