#pragma once

#include "clients/ads/nefta_client.h"
#include "clients/local/local_id.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Stands in for the floor-price insights. Its start has no answer, so a failure shows as an exception.
class LocalNefta : public INeftaClient {
public:
    explicit LocalNefta(const JsonRecord& section);

    void Initialize(const std::string& id, bool /*forwardImpressions*/) override {
        _start.ThrowIfFailing();
        appId = id;
    }
    std::string UserId() const override { return LocalId("nefta_id"); }
    void GetInsights(AdKind kind, const std::optional<AdInsight>& previous, int timeoutSeconds,
                     std::function<void(const std::optional<AdInsights>&)> onAnswer) override;

    // The floors are the configured ones, so there is nothing to learn.
    void OnExternalMediationRequest(AdKind, const std::string&, const std::optional<AdInsight>&,
                                    double) override {}
    void OnExternalMediationRequestLoaded(const MaxAdInfo&) override {}
    void OnExternalMediationRequestFailed(const std::string&, const AdError&) override {}

    /// Empty until the client has started.
    std::string appId;

private:
    Responder _start;
    Responder _insights;
    AdInsights _floors;
};

}  // namespace glimmora
