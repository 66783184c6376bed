#pragma once

#include <string>

namespace glimmora {

/// Nefta's floor-price insights. Calls are made on the main thread.
class INeftaClient {
public:
    virtual ~INeftaClient() = default;

    virtual void Initialize(const std::string& appId, bool forwardImpressions) = 0;
    virtual std::string UserId() const = 0;
};

}  // namespace glimmora
