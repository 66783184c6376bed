#pragma once

#include <functional>
#include <optional>
#include <string>

#include "clients/ads/max_client.h"

namespace glimmora {

struct AdInsight {
    /// US dollars for a thousand impressions.
    double floorPrice = 0;
};

struct AdInsights {
    const std::optional<AdInsight>& Of(AdKind kind) const {
        return kind == AdKind::Rewarded ? rewarded : interstitial;
    }

    std::optional<AdInsight> interstitial;
    std::optional<AdInsight> rewarded;
};

/// Nefta's floor-price insights. Calls are made on the main thread; answers may come on any.
class INeftaClient {
public:
    virtual ~INeftaClient() = default;

    virtual void Initialize(const std::string& appId, bool forwardImpressions) = 0;
    virtual std::string UserId() const = 0;

    /// Answers once, and with nothing when the time is up.
    virtual void GetInsights(AdKind kind, const std::optional<AdInsight>& previous, int timeoutSeconds,
                             std::function<void(const std::optional<AdInsights>&)> onAnswer) = 0;

    // Tell Nefta of MAX's loads, so that it can learn from them. A negative custom floor is none.
    virtual void OnExternalMediationRequest(AdKind kind, const std::string& adUnit,
                                            const std::optional<AdInsight>& insight, double customFloor) = 0;
    virtual void OnExternalMediationRequestLoaded(const MaxAdInfo& ad) = 0;
    virtual void OnExternalMediationRequestFailed(const std::string& adUnit, const AdError& error) = 0;
};

}  // namespace glimmora
