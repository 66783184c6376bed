#include "clients/local/local_analytics.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "clients/local/local_id.h"
#include "engine/async/background.h"
#include "engine/base/json_object_builder.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/platform/prefs.h"

namespace glimmora {
namespace {

constexpr std::string_view kPropertiesKey = "local.user_properties";

PropertiesText ReadOrNone(std::string_view stored) {
    try {
        return PropertiesText::Read(stored);
    } catch (const std::exception& error) {
        Log::Warning("The stored \"{}\" is ignored: {}", kPropertiesKey, DescribeJsonError(error));
        return {};
    }
}

}  // namespace

LocalAnalytics::LocalAnalytics(const JsonRecord& section, Outbox outbox)
    : _responder("analytics", section), _outbox(std::move(outbox)) {
    if (section.Has("instance_id")) _fixedInstanceId = section.Get<std::string>("instance_id");
}

Task<DependencyStatus> LocalAnalytics::CheckDependencies() {
    const bool available = co_await _responder.Outcome();
    co_return available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

Task<std::string> LocalAnalytics::GetAppInstanceId() {
    return CompletedTask(_fixedInstanceId ? *_fixedInstanceId : LocalId("analytics_id"));
}

void LocalAnalytics::WithProperties(std::function<void(PropertiesText&)> call) {
    if (_properties) {
        // Once the store is cleared, they start again.
        if (!Prefs::Has(kPropertiesKey)) _properties.emplace();
        return call(*_properties);
    }
    if (!_reading && !Prefs::Has(kPropertiesKey)) {
        _properties.emplace();
        return call(*_properties);
    }
    _waiting.push_back(std::move(call));
    if (!_reading) _reading = ReadProperties();
}

Task<> LocalAnalytics::ReadProperties() {
    const Task<std::shared_ptr<PropertiesText>> reading =
        Background::Run<std::shared_ptr<PropertiesText>>([stored = Prefs::GetString(kPropertiesKey)] {
            return std::make_shared<PropertiesText>(ReadOrNone(stored));
        });
    const std::shared_ptr<PropertiesText> read = co_await reading;
    _properties = std::move(*read);
    for (const auto& call : std::exchange(_waiting, {})) call(*_properties);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    WithProperties([name, value](PropertiesText& properties) {
        if (properties.Set(name, value)) Prefs::SetString(kPropertiesKey, properties.Text());
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_collecting) return;
    Json values = Json::object();
    JsonObjectBuilder members(values);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { members.Set(parameter.name, value); }, parameter.value);
    }
    WithProperties([this, name, details = Json{{"parameters", std::move(values)}, {"user_id", _userId}}](
                       const PropertiesText& properties) {
        _outbox.Append(name, details, "user_properties", properties.Text());
    });
}

}  // namespace glimmora
