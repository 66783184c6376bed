/*
 * Translates one PaidImpression into an analytics event and into an attribution record. The two
 * methods share no state and can be called in either order. They differ over a missing source:
 * analytics refuses the impression, attribution passes the empty optional on.
 */
#include "sdk/ads/norvik_monetization_event.h"

#include "clients/clients.h"
#include "sdk/sdk_log.h"

namespace glimmora {

void NorvikMonetizationEvent::ReportToAnalytics(const std::string& platform,
                                                const PaidImpression& impression) {
    // Tested before anything is sent, because the dereference below needs a value. A caller that
    // makes both reports must expect this one to throw.
    if (!impression.source) throw std::invalid_argument("The ad's response names no ad source");
    // The revenue is split over two parameters: 0.02 USD becomes a "value" of 0.02 and a
    // "currency" of "USD".
    Clients::Analytics().LogEvent("ad_impression", {{"ad_platform", platform},
                                                    {"ad_source", *impression.source},
                                                    {"ad_format", impression.format},
                                                    {"ad_unit_name", impression.adUnit},
                                                    {"value", impression.revenue.amount},
                                                    {"currency", impression.revenue.currency},
                                                    {"placement", impression.placement}});
}

void NorvikMonetizationEvent::ReportToAttribution(const std::string& source, const PaidImpression& impression,
                                                  const std::string& userId) {
    // The user id travels as a callback parameter, apart from the revenue fields.
    Clients::Attribution().TrackAdRevenue({.source = source,
                                           .revenue = impression.revenue,
                                           .network = impression.source,
                                           .unit = impression.adUnit,
                                           .placement = impression.placement,
                                           .callbackParameters = {{"user_id", userId}}});
    SdkLog::Info("Sending ad revenue data to adjust");
}

}  // namespace glimmora
