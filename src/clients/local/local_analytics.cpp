/*
 * Logs events to an outbox together with the user properties, which are kept as text in one
 * preference. Setting a property and logging an event both ask Current for the properties; while a
 * background job still reads them, calls that need them queue in _waiting, and Take runs the queue
 * in order once the read is done. Current looks at each call whether the preference exists, which
 * is how a cleared store is noticed; properties set after a clear gather in _afresh.
 */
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

// A text that cannot be read counts as no properties, so the waiting calls still get a set to work
// on.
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

PropertiesText* LocalAnalytics::Current() {
    const bool stored = Prefs::Has(kPropertiesKey);
    if (!_reading) {
        // Once the store is cleared, they start again.
        if (!stored) _properties.emplace();
        if (_properties) return &*_properties;
        // Holds until Take, so that later calls queue instead of starting a second read.
        _reading = true;
        Background::RunThenTake<PropertiesText>(
            [text = Prefs::GetString(kPropertiesKey)] { return ReadOrNone(text); },
            [self = Ref(this)](PropertiesText read) {
                if (self) self->Take(std::move(read));
            });
        return nullptr;
    }
    // The read began with them stored, and they are stored meanwhile only since a clear.
    if (!stored) _afresh.emplace();
    return _afresh ? &*_afresh : nullptr;
}

void LocalAnalytics::Change(Call change) {
    if (PropertiesText* properties = Current()) {
        if (change(*properties)) Prefs::SetString(kPropertiesKey, properties->Text());
    } else {
        _waiting.push_back(std::move(change));
    }
}

// Say event A waits for the read, the store is cleared, a property is set and event B is logged. B
// needs nothing of the read, yet it queues behind A to keep the order, and with a copy, since a
// later change to the fresh properties would otherwise show in it.
void LocalAnalytics::Write(std::function<void(const PropertiesText&)> write) {
    PropertiesText* properties = Current();
    if (properties && _waiting.empty()) return write(*properties);
    // After those that wait, with the properties as they now stand.
    _waiting.push_back([write = std::move(write),
                        now = properties ? std::optional(*properties) : std::nullopt](PropertiesText& read) {
        write(now ? *now : read);
        return false;
    });
}

void LocalAnalytics::Take(PropertiesText read) {
    _reading = false;
    bool changed = false;
    // The call stands left of the ||, so that none is skipped once an earlier one has changed
    // something.
    for (const Call& call : std::exchange(_waiting, {})) changed = call(read) || changed;
    if (Prefs::Has(kPropertiesKey) && !_afresh) {
        _properties = std::move(read);
        if (changed) Prefs::SetString(kPropertiesKey, _properties->Text());
        return;
    }
    // Cleared meanwhile: what was read goes, and may be wide, so that the background frees it as this lets
    // go.
    Background::MakeShared<PropertiesText>(std::move(read));
    // A stored key means here that _afresh is filled, as the other case has returned. Without a
    // key the last clear wins, and the set is empty.
    if (Prefs::Has(kPropertiesKey)) {
        _properties = std::move(_afresh);
    } else {
        _properties.emplace();
    }
    _afresh.reset();
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Change([name, value](PropertiesText& properties) { return properties.Set(name, value); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_collecting) return;
    Json values = Json::object();
    JsonObjectBuilder members(values);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { members.Set(parameter.name, value); }, parameter.value);
    }
    // The details are made now, so an event that waits keeps the user id of the moment it was
    // logged.
    Write([this, name, details = Json{{"parameters", std::move(values)}, {"user_id", _userId}}](
              const PropertiesText& properties) {
        _outbox.Append(name, details, "user_properties", properties.Text());
    });
}

}  // namespace glimmora
