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
/// them; the calls that come meanwhile take effect, in order, in the frame that takes what it read, or at the
/// engine's end should that come first. Should the store be cleared meanwhile, the calls after that start
/// from no properties, and those before it leave nothing stored.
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
    /// Something done with the properties; true when it changed them.
    using Call = std::function<bool(PropertiesText&)>;

    /// The properties as the calls so far leave them, when none of the calls that wait needs the stored
    /// ones; null while the calls must wait for them.
    PropertiesText* Current();
    void Change(Call change);
    void Write(std::function<void(const PropertiesText&)> write);
    void Take(PropertiesText read);

    Responder _responder;
    std::optional<std::string> _fixedInstanceId;
    Outbox _outbox;
    bool _collecting = true;
    std::string _userId;
    /// None until read.
    std::optional<PropertiesText> _properties;
    bool _reading = false;
    std::vector<Call> _waiting;
    /// While they are read, and since the store was last found cleared: the properties since then, which
    /// need nothing of the read. They are stored as they change, so that a later clear shows too.
    std::optional<PropertiesText> _afresh;
};

}  // namespace glimmora
