#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/enum_names.h"

namespace glimmora {

enum class AttributionEnvironment { Sandbox, Production };
constexpr auto EnumNames(AttributionEnvironment) {
    return std::array{"Sandbox", "Production"};
}

/// Where an install came from.
struct Attribution {
    std::optional<std::string> network;
    std::optional<std::string> campaign;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    std::string externalDeviceId;
    bool adServicesAttribution = false;
    bool skAdNetworkAttribution = false;
    bool preinstallTracking = false;
    bool sendInBackground = false;
    bool verboseLogging = false;
    std::function<void(const Attribution&)> onAttributionChanged;
    std::function<void(const std::string& link)> onDeferredDeepLink;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

struct AttributionEvent {
    std::string token;
    /// These three are for purchases.
    std::optional<Revenue> revenue;
    std::string productId;
    std::string transactionId;

    std::map<std::string, std::string> callbackParameters;
};

struct AttributionAdRevenue {
    std::string source;
    Revenue revenue;
    std::optional<std::string> network;
    std::string unit;
    std::string placement;
    std::map<std::string, std::string> callbackParameters;
};

/// Tells the publisher which campaigns bring players and revenue. Calls and answers are on the main thread.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;

    /// Goes with every later report. May be called before `Start`.
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void AskIsEnabled(std::function<void(bool enabled)> answer) = 0;
    /// The answer is empty when the device has no id.
    virtual void AskAdvertisingId(std::function<void(const std::string& id)> answer) = 0;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
};

}  // namespace glimmora
