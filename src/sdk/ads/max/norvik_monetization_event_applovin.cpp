/*
 * Filters MAX ad events down to paid ones, rewrites each as a PaidImpression and gives it to the
 * base class's two reporters. The constructor does all the wiring, and from then on the work is
 * driven by events that arrive through ViaDispatcher with this object as their owner.
 */
#include "sdk/ads/max/norvik_monetization_event_applovin.h"

#include "sdk/ads/hand_over.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

// The currency is fixed to USD here, not read from the event.
PaidImpression ImpressionOf(const MaxAdInfo& ad) {
    return {ad.networkName, ad.format, ad.adUnit, ad.placement, {ad.revenue, "USD"}};
}

}  // namespace

// The user id is read from the context at each event, so a report carries the id that holds at
// that moment.
NorvikMonetizationEventApplovin::NorvikMonetizationEventApplovin(const IAdContext& context) {
    // Two listeners, so that a failure of one report does not lose the other.
    ForEachPaidAd(
        [&context](const MaxAdInfo& ad) { OnAdRevenuePaidAdjustEvent(ad, context.AnalyticsUserId()); });
    ForEachPaidAd(OnAdRevenuePaidFirebaseEvent);
    SdkLog::Info("NorvikMonetizationEventApplovin initialized");
}

void NorvikMonetizationEventApplovin::ForEachPaidAd(
    const std::function<void(const MaxAdInfo&)>& report) const {
    const auto listener = ViaDispatcher(*this, [report](const MaxAdEvent& event) {
        if (event.type == AdEventType::RevenuePaid) report(event.ad);
    });
    // Revenue of a kind left out of this list would be reported nowhere.
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Banner, AdKind::Rewarded, AdKind::MRec}) {
        Clients::Max().AddListener(kind, listener);
    }
}

void NorvikMonetizationEventApplovin::OnAdRevenuePaidFirebaseEvent(const MaxAdInfo& ad) {
    ReportToAnalytics("appLovin", ImpressionOf(ad));
    SdkLog::Info("Sending ad revenue data to firebase -> ad_impression native firebase event");
}

void NorvikMonetizationEventApplovin::OnAdRevenuePaidAdjustEvent(const MaxAdInfo& ad,
                                                                 const std::string& userId) {
    ReportToAttribution("applovin_max_sdk", ImpressionOf(ad), userId);
}

}  // namespace glimmora
