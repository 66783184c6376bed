#pragma once

#include "clients/ads/max_client.h"
#include "sdk/ads/ad_context.h"
#include "sdk/ads/norvik_monetization_event.h"

namespace glimmora {

/// Listens to MAX's revenue events of every format, and reports each to attribution and then to analytics.
class NorvikMonetizationEventApplovin final : public NorvikMonetizationEvent {
public:
    /// `context` outlives it.
    explicit NorvikMonetizationEventApplovin(const IAdContext& context);

    static void OnAdRevenuePaidFirebaseEvent(const MaxAdInfo& ad);
    static void OnAdRevenuePaidAdjustEvent(const MaxAdInfo& ad, const std::string& userId);

private:
    void ForEachPaidAd(const std::function<void(const MaxAdInfo&)>& report) const;
};

}  // namespace glimmora
