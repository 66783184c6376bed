#pragma once

#include <functional>
#include <optional>
#include <string>

#include "clients/ads/ad_types.h"

namespace glimmora {

struct PreBidRequest {
    AdKind kind;
    std::string slot;
    /// An interstitial has no size.
    int width = 0;
    int height = 0;
};

struct PreBidResult {
    bool success = false;
    /// The response or the error, which only the mediation network can read.
    std::optional<std::string> payload;
    std::optional<std::string> errorMessage;
};

/// Amazon's pre-bidding. Calls are made on the main thread; answers may come on any.
class IAmazonClient {
public:
    virtual ~IAmazonClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetTestMode(bool enabled) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual void SetUseGeolocation(bool enabled) = 0;

    /// Asks for one bid, declaring MAX as the mediation network.
    virtual void RequestBidForMax(const PreBidRequest& request,
                                  std::function<void(const PreBidResult&)> onResult) = 0;
};

}  // namespace glimmora
