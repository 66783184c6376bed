#pragma once

#include "clients/ads/nefta_client.h"
#include "clients/local/local_id.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Stands in for the floor-price insights. Its start has no answer, so a failure shows as an exception.
class LocalNefta : public INeftaClient {
public:
    explicit LocalNefta(const JsonRecord& section) : _start("Nefta", section) {}

    void Initialize(const std::string& id, bool /*forwardImpressions*/) override {
        _start.ThrowIfFailing();
        appId = id;
    }
    std::string UserId() const override { return LocalId("nefta_id"); }

    /// Empty until the client has started.
    std::string appId;

private:
    Responder _start;
};

}  // namespace glimmora
