#pragma once

#include <string>

namespace glimmora {

/// Amazon's pre-bidding. Calls are made on the main thread.
class IAmazonClient {
public:
    virtual ~IAmazonClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetTestMode(bool enabled) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual void SetUseGeolocation(bool enabled) = 0;
};

}  // namespace glimmora
