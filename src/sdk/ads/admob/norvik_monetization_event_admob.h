#pragma once

#include "clients/ads/admob_ads.h"
#include "sdk/ads/norvik_monetization_event.h"

namespace glimmora {

enum class AdFormat { BANNER, INTERSTITIAL, REWARDED, NATIVE };
constexpr auto EnumNames(AdFormat) {
    return std::array{"BANNER", "INTERSTITIAL", "REWARDED", "NATIVE"};
}

struct AdMobPayment {
    std::string placement;
    AdValue value;
    AdResponseInfo response;
    AdFormat format;
    std::string adUnit;
};

/// The reports that the AdMob ad objects make when they are paid. A failure is logged, also for the crash
/// reports, and goes no further.
class NorvikMonetizationEventAdmob final : public NorvikMonetizationEvent {
public:
    NorvikMonetizationEventAdmob();

    /// Both of those below, in that order.
    static void Report(const AdMobPayment& payment, const std::string& userId);
    static void OnAdRevenuePaidFirebaseEvent(const AdMobPayment& payment);
    static void OnAdRevenuePaidAdjustEvent(const AdMobPayment& payment, const std::string& userId);
};

}  // namespace glimmora
