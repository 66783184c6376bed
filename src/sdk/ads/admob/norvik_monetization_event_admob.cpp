/*
 * Converts one AdMob payment into an impression with its revenue and sends that to analytics and
 * then to attribution. The two reports share the conversion but each has its own try block, so an
 * exception from the first does not stop the second. Failures end in `LogFailure`, and the caller
 * is not told of them.
 */
#include "sdk/ads/admob/norvik_monetization_event_admob.h"

#include "clients/clients.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

// AdMob gives amounts in millionths of the currency unit: 12,500 micros are 0.0125.
constexpr int kMicrosPerUnit = 1'000'000;

PaidImpression ImpressionOf(const AdMobPayment& payment, double amount) {
    return {payment.response.adSourceName, NameOf(payment.format), payment.adUnit, payment.placement,
            Revenue{amount, payment.value.currencyCode}};
}

void LogFailure(std::string_view service, const std::exception& error) {
    const std::string line = fmt::format("Error sending admob ad revenue data to {}: {}", service,
                                         Log::EscapeMessage(error.what()));
    Clients::Crash().LogMessage(line);
    // The line goes in as an argument and not as the format, so that braces in an error text are
    // not taken for placeholders.
    SdkLog::Error("{}", line);
}

}  // namespace

NorvikMonetizationEventAdmob::NorvikMonetizationEventAdmob() {
    SdkLog::Info("NorvikMonetizationEventAdmob initialized");
}

void NorvikMonetizationEventAdmob::Report(const AdMobPayment& payment, const std::string& userId) {
    OnAdRevenuePaidFirebaseEvent(payment);
    OnAdRevenuePaidAdjustEvent(payment, userId);
}

void NorvikMonetizationEventAdmob::OnAdRevenuePaidFirebaseEvent(const AdMobPayment& payment) {
    // Analytics gets the amount in single precision, and attribution in double.
    const float amount = static_cast<float>(payment.value.micros) / kMicrosPerUnit;
    try {
        // The amount widens to double here but keeps only a float's seven or so digits:
        // 123,456,789 micros arrive as about 123.45679.
        ReportToAnalytics("admob_sdk", ImpressionOf(payment, amount));
        SdkLog::Info("Sending ad revenue data to firebase => ad_impression");
        SdkLog::Info("Ad revenue paid: {} {} for placement: {}, ad unit: {}", amount,
                     payment.value.currencyCode, payment.placement, payment.adUnit);
    } catch (const std::exception& error) {
        LogFailure("firebase", error);
    }
}

void NorvikMonetizationEventAdmob::OnAdRevenuePaidAdjustEvent(const AdMobPayment& payment,
                                                              const std::string& userId) {
    // The cast must come before the division. Dividing as integers would turn 12,500 micros into
    // 0.
    const double amount = static_cast<double>(payment.value.micros) / kMicrosPerUnit;
    try {
        ReportToAttribution("admob_sdk", ImpressionOf(payment, amount), userId);
    } catch (const std::exception& error) {
        LogFailure("adjust", error);
    }
}

}  // namespace glimmora
