#pragma once

#include <optional>
#include <string>

#include "clients/attribution_client.h"
#include "engine/base/ref.h"

namespace glimmora {

/// One paid impression, in the terms that both networks' reports share.
struct PaidImpression {
    std::optional<std::string> source;
    std::string format;
    std::string adUnit;
    std::string placement;
    Revenue revenue;
};

/// The ad-revenue reporter of either network. Each impression goes once to analytics and once to
/// attribution. Main thread only.
class NorvikMonetizationEvent : public Tracked {
public:
    virtual ~NorvikMonetizationEvent() = default;

protected:
    /// Throws for an impression without a source.
    static void ReportToAnalytics(const std::string& platform, const PaidImpression& impression);
    static void ReportToAttribution(const std::string& source, const PaidImpression& impression,
                                    const std::string& userId);
};

}  // namespace glimmora
