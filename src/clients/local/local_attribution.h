#pragma once

#include "clients/attribution_client.h"
#include "clients/local/outbox.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Writes its start, its events and its ad revenue to an outbox, each with the callback parameters. Like a
/// real client it drops what it is given before it has started.
class LocalAttribution : public IAttributionClient {
public:
    LocalAttribution(const JsonRecord& section, Outbox outbox);

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(const AttributionConfig& config) override;
    void AskIsEnabled(std::function<void(bool)> answer) override;
    void AskAdvertisingId(std::function<void(const std::string&)> answer) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& record) override;

private:
    using Parameters = std::map<std::string, std::string>;

    void Record(const std::string& name, Json details, Parameters parameters = {});

    Responder _responder;
    Attribution _attribution;
    std::string _deepLink;
    std::string _fixedAdvertisingId;
    Outbox _outbox;
    Parameters _globalParameters;
    bool _started = false;
};

}  // namespace glimmora
