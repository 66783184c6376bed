#pragma once

#include <memory>

#include "clients/analytics_client.h"
#include "clients/local/outbox.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Writes each event to an outbox, with the user id and the user properties as they then stand. The
/// properties outlast the run. The configured failure strikes the dependency check.
class LocalAnalytics : public IAnalyticsClient {
public:
    LocalAnalytics(const JsonRecord& section, Outbox outbox);
    ~LocalAnalytics() override;

    Task<DependencyStatus> CheckDependencies() override;
    Task<std::string> GetAppInstanceId() override;
    std::string Version() const override { return "local"; }

    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    struct Properties;

    Properties& KeptProperties();

    Responder _responder;
    std::optional<std::string> _fixedInstanceId;
    Outbox _outbox;
    bool _collecting = true;
    std::string _userId;
    /// Read from the preferences when first needed, and then kept: there may be many.
    std::unique_ptr<Properties> _properties;
};

}  // namespace glimmora
