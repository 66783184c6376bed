#include "clients/local/local_analytics.h"

#include "clients/local/local_id.h"
#include "clients/local/stored_json.h"
#include "engine/base/json_object_builder.h"

namespace glimmora {
namespace {

constexpr std::string_view kPropertiesKey = "local.user_properties";

}  // namespace

struct LocalAnalytics::Properties {
    Json values;
    /// As stored; none until an event needs it.
    std::optional<std::string> text;
};

LocalAnalytics::LocalAnalytics(const JsonRecord& section, Outbox outbox)
    : _responder("analytics", section), _outbox(std::move(outbox)) {
    if (section.Has("instance_id")) _fixedInstanceId = section.Get<std::string>("instance_id");
}

LocalAnalytics::~LocalAnalytics() = default;

Task<DependencyStatus> LocalAnalytics::CheckDependencies() {
    const bool available = co_await _responder.Outcome();
    co_return available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

Task<std::string> LocalAnalytics::GetAppInstanceId() {
    return CompletedTask(_fixedInstanceId ? *_fixedInstanceId : LocalId("analytics_id"));
}

LocalAnalytics::Properties& LocalAnalytics::KeptProperties() {
    // Once the store is cleared, they start again.
    if (!_properties || !Prefs::Has(kPropertiesKey)) {
        _properties = std::make_unique<Properties>(LoadStoredObject(kPropertiesKey), std::nullopt);
    }
    return *_properties;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Properties& properties = KeptProperties();
    Json& property = properties.values[name];
    if (property == value) return;
    property = value;
    properties.text = StoredText(properties.values);
    Prefs::SetString(kPropertiesKey, *properties.text);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_collecting) return;
    Json values = Json::object();
    JsonObjectBuilder members(values);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { members.Set(parameter.name, value); }, parameter.value);
    }
    Properties& properties = KeptProperties();
    if (!properties.text) properties.text = StoredText(properties.values);
    _outbox.Append(name, {{"parameters", values}, {"user_id", _userId}}, "user_properties", *properties.text);
}

}  // namespace glimmora
