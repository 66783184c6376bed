/*
 * Answers attribution questions from the settings of its section, and writes starts, events and ad
 * revenue to an outbox. Answers and callbacks go through the responder, which passes on whether
 * the call succeeded. Everything written goes through Record, which drops it until Start has set
 * _started and adds the global callback parameters to the rest.
 */
#include "clients/local/local_attribution.h"

#include <nlohmann/json.hpp>

#include "clients/local/local_id.h"

namespace glimmora {

LocalAttribution::LocalAttribution(const JsonRecord& section, Outbox outbox)
    : _responder("attribution", section),
      _deepLink(section.Get<std::string>("deep_link")),
      _fixedAdvertisingId(section.Get<std::string>("advertising_id")),
      _outbox(std::move(outbox)) {
    // A setting that is left out keeps what Attribution holds by default.
    if (section.Has("network")) _attribution.network = section.Get<std::string>("network");
    if (section.Has("campaign")) _attribution.campaign = section.Get<std::string>("campaign");
}

void LocalAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    _globalParameters[key] = value;
}

void LocalAttribution::Start(const AttributionConfig& config) {
    // Comes first: when it throws, the client stays unstarted and nothing is recorded.
    _responder.ThrowIfFailing();
    // Must be set before Record, which would otherwise drop the start itself.
    _started = true;
    Record("start", {{"environment", NameOf(config.environment)}, {"device_id", config.externalDeviceId}});
    _responder.OnMainThread([this, config](bool /*success*/) {
        if (config.onAttributionChanged) config.onAttributionChanged(_attribution);
        if (config.onDeferredDeepLink && !_deepLink.empty()) config.onDeferredDeepLink(_deepLink);
    });
}

void LocalAttribution::AskIsEnabled(std::function<void(bool)> answer) {
    // Reads _started when the answer is given, not when it is asked for, so a Start in between
    // counts.
    _responder.OnMainThread(
        [this, answer = std::move(answer)](bool success) { answer(success && _started); });
}

void LocalAttribution::AskAdvertisingId(std::function<void(const std::string&)> answer) {
    _responder.OnMainThread([this, answer = std::move(answer)](bool success) {
        // A failure is told by an empty id.
        if (!success) return answer({});
        answer(_fixedAdvertisingId.empty() ? LocalId("advertising_id") : _fixedAdvertisingId);
    });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    Json details{{"token", event.token}};
    if (event.revenue) {
        details.update({{"revenue", event.revenue->amount},
                        {"currency", event.revenue->currency},
                        {"product_id", event.productId},
                        {"transaction_id", event.transactionId}});
    }
    Record("event", std::move(details), event.callbackParameters);
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& record) {
    // An ad without a network is written with a null, so the member is there in either case.
    Record("ad_revenue",
           {{"source", record.source},
            {"revenue", record.revenue.amount},
            {"currency", record.revenue.currency},
            {"network", record.network ? Json(*record.network) : Json()},
            {"unit", record.unit},
            {"placement", record.placement}},
           record.callbackParameters);
}

void LocalAttribution::Record(const std::string& name, Json details, Parameters parameters) {
    if (!_started) return;
    // Insert leaves keys that are there already, so the event's own parameters win: with global
    // a=1 and b=2, an event's a=9 gives a=9 and b=2. The parameters are a copy, and the global
    // ones stay as they are.
    parameters.insert(_globalParameters.begin(), _globalParameters.end());
    details["callback_parameters"] = parameters;
    _outbox.Append(name, details);
}

}  // namespace glimmora
