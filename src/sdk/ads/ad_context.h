#pragma once

#include <string>

#include "sdk/remote/remote_config_data.h"

namespace glimmora {

/// What the ad objects and the revenue reporters read of the facade. Main thread only.
class IAdContext {
public:
    virtual bool HasNoAds() const = 0;
    virtual bool IsFirstLaunch() const = 0;
    virtual const RemoteConfigData& RemoteConfig() const = 0;
    virtual std::string AnalyticsUserId() const = 0;

protected:
    ~IAdContext() = default;
};

}  // namespace glimmora
