#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "clients/analytics_client.h"
#include "clients/local/outbox.h"
#include "clients/local/properties_text.h"
#include "clients/local/responder.h"
#include "engine/base/ref.h"

namespace glimmora {

/// Writes each event to an outbox, with the user id and the user properties as they then stand. The
/// properties outlast the run. The configured failure strikes the dependency check.
///
/// Stored properties may be megabytes wide, so a background job reads them, at the first call that needs
/// them; the calls that come meanwhile take effect, in order, in the frame that takes what it read.
class LocalAnalytics : public IAnalyticsClient, public Tracked {
public:
    LocalAnalytics(const JsonRecord& section, Outbox outbox);

    Task<DependencyStatus> CheckDependencies() override;
    Task<std::string> GetAppInstanceId() override;
    std::string Version() const override { return "local"; }

    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    /// Runs `call` at once when the properties are at hand, and otherwise once they are read.
    void WithProperties(std::function<void(PropertiesText&)> call);
    Task<> ReadProperties();

    Responder _responder;
    std::optional<std::string> _fixedInstanceId;
    Outbox _outbox;
    bool _collecting = true;
    std::string _userId;
    /// None until read.
    std::optional<PropertiesText> _properties;
    std::optional<Task<>> _reading;
    std::vector<std::function<void(PropertiesText&)>> _waiting;
};

}  // namespace glimmora
