#include "clients/local/local_analytics.h"

#include "clients/local/local_id.h"
#include "clients/local/stored_json.h"
#include "engine/base/json_object_builder.h"

namespace glimmora {
namespace {

constexpr std::string_view kPropertiesKey = "local.user_properties";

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

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Json properties = LoadStoredObject(kPropertiesKey);
    properties[name] = value;
    StoreObject(kPropertiesKey, properties);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_collecting) return;
    Json values = Json::object();
    JsonObjectBuilder members(values);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { members.Set(parameter.name, value); }, parameter.value);
    }
    _outbox.Append(name, {{"parameters", values},
                          {"user_id", _userId},
                          {"user_properties", LoadStoredObject(kPropertiesKey)}});
}

}  // namespace glimmora
