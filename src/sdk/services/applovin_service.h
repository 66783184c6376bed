#pragma once

#include "sdk/services/service_base.h"

namespace glimmora {

/// Starts the MAX client and passes it the values that hold for all its ads.
class AppLovinService : public ServiceBase {
public:
    AppLovinService() : ServiceBase("AppLovin MAX", Need::Critical, Wording::MaxNetwork) {}

    void SetUserId(const std::string& userId) const;
    void SetExtraParameter(const std::string& key, const std::string& value) const;
    void SetVerboseLogging(bool enabled) const;

private:
    Task<bool> Start(Cancellation cancellation) override;
};

}  // namespace glimmora
