#pragma once

#include "clients/ads/amazon_client.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Stands in for Amazon's pre-bidding. Its start has no answer, so a failure shows as an exception.
class LocalAmazon : public IAmazonClient {
public:
    explicit LocalAmazon(const JsonRecord& section)
        : _start("Amazon", section), _bids("Amazon", section.Child("bids")) {}

    void Initialize(const std::string& id) override {
        _start.ThrowIfFailing();
        appId = id;
    }
    void SetTestMode(bool enabled) override { testMode = enabled; }
    void SetLogging(bool enabled) override { logging = enabled; }
    void SetUseGeolocation(bool enabled) override { useGeolocation = enabled; }
    void RequestBidForMax(const PreBidRequest& request,
                          std::function<void(const PreBidResult&)> onResult) override;

    /// What the SDK has set. The id is empty until the client has started.
    std::string appId;
    bool testMode = false;
    bool logging = false;
    bool useGeolocation = false;

private:
    Responder _start;
    Responder _bids;
};

}  // namespace glimmora
