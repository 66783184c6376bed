/*
 * Feeds the attribution client and turns store purchases into net revenue events. The constructor
 * already registers the user id, Start then passes the app token and the callbacks, and the calls
 * after that go through CanDo. Attribution answers flow back through CopyToAnalytics into user
 * properties. The data and settings are held by reference, so both must outlive the service.
 */
#include "sdk/services/adjust_service.h"

#include "clients/clients.h"
#include "engine/base/log.h"

namespace glimmora {
namespace {

constexpr double kMicrosPerUnit = 1'000'000;
constexpr double kPublisherShare = 0.85;

// Prices include tax, so the net is a division: 12 EUR / 1.2 = 10, where taking off 20% would give
// 9.6.
constexpr std::pair<std::string_view, double> kTaxDivisors[] = {
    {"USD", 1.1},  {"EUR", 1.2},  {"GBP", 1.2},  {"AUD", 1.1},  {"CAD", 1.05}, {"NZD", 1.15}, {"DKK", 1.25},
    {"PLN", 1.23}, {"HUF", 1.27}, {"RUB", 1.21}, {"UAH", 1.2},  {"TRY", 1.18}, {"INR", 1.18}, {"IDR", 1.1},
    {"KRW", 1.1},  {"TWD", 1.03}, {"SGD", 1.07}, {"SAR", 1.15}, {"MXN", 1.16}, {"CLP", 1.19}, {"GHS", 1.17},
};

// The code must match exactly, capitals included; for a currency that is not in the table the
// revenue comes back unchanged.
double ApplyCountryTax(double revenue, std::string_view currency) {
    for (const auto& [code, divisor] : kTaxDivisors) {
        if (code == currency) return revenue / divisor;
    }
    return revenue;
}

// A missing name is written as "unknown", so a value from an earlier attribution does not stay
// behind.
void CopyToAnalytics(const Attribution& attribution) {
    Clients::Analytics().SetUserProperty("pelmora_ua_network", attribution.network.value_or("unknown"));
    Clients::Analytics().SetUserProperty("pelmora_ua_campaign", attribution.campaign.value_or("unknown"));
}

}  // namespace

AdjustService::AdjustService(const NorvikSdkData& sdkData, const NorvikSdkSettings& sdkSettings,
                             std::string firebaseUserId)
    : ServiceBase("Adjust", Need::Critical),
      _sdkData(sdkData),
      _sdkSettings(sdkSettings),
      _firebaseUserId(std::move(firebaseUserId)) {
    // Uses the member, since the constructor's parameter has been moved from.
    Log::Info("[ADJUST] ADDING ADJUST GLOBAL CALLBACK PARAMETER: user_id = {}", _firebaseUserId);
    Clients::Attribution().AddGlobalCallbackParameter("user_id", _firebaseUserId);
}

Task<bool> AdjustService::Start(Cancellation /*cancellation*/) {
    if (_sdkData.ADJUST_TOKEN.empty()) {
        _log.Warning("Adjust token is empty, skipping initialization");
        return CompletedTask(false);
    }
    // The callbacks hold a copy of the log and not the service itself, as the client may call them
    // long after Start has returned.
    Clients::Attribution().Start({
        .appToken = _sdkData.ADJUST_TOKEN,
        .environment = _sdkSettings.ADJUST_ENVIRONMENT,
        .externalDeviceId = _firebaseUserId,
        .adServicesAttribution = true,
        .skAdNetworkAttribution = true,
        .preinstallTracking = true,
        .sendInBackground = true,
        .verboseLogging = _sdkSettings.ADJUST_ENVIRONMENT == AttributionEnvironment::Sandbox,
        .onAttributionChanged = CopyToAnalytics,
        .onDeferredDeepLink = [log = _log](const std::string& link) { log.Info("Deeplink URL: {}", link); },
    });
    Clients::Attribution().AskIsEnabled(
        [log = _log](bool enabled) { log.Info("IsEnabled callback: {}", Strings::BoolText(enabled)); });
    return CompletedTask(true);
}

void AdjustService::AddGlobalCallbackParameter(const std::string& key, const std::string& value) const {
    if (CanDo("add callback parameter")) Clients::Attribution().AddGlobalCallbackParameter(key, value);
}

void AdjustService::OnIAP(const std::string& productId, double revenue, const std::string& currency,
                          const std::string& transactionId) const {
    if (!CanDo("track IAP")) return;
    if (_sdkData.ADJUST_IAP_EVENT_TOKEN.empty()) {
        return _log.Warning("IAP event token is not set, event will not be tracked");
    }
    // For 12000000 in EUR: 12 units, 10 after tax, 8.5 reported. The event carries the unrounded
    // amount; only the log line rounds to two decimals.
    const double amount = ApplyCountryTax(revenue / kMicrosPerUnit, currency) * kPublisherShare;
    Clients::Attribution().TrackEvent(
        {_sdkData.ADJUST_IAP_EVENT_TOKEN, Revenue{amount, currency}, productId, transactionId});
    _log.Info("IAP tracked: {} - {:.2f} {}", productId, amount, currency);
}

}  // namespace glimmora
