/*
 * Moves fetched values from the client into the parameter lists. Apply goes through the lists type
 * by type, with ForEachSent leaving out the parameters that keep their value, and collects the
 * changes. Once everything has been read it replaces the caller's lists and then reports.
 */
#include "sdk/remote/remote_update.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "engine/platform/prefs.h"
#include "sdk/sdk_switches.h"

namespace glimmora::RemoteUpdate {
namespace {

template <class Parameter, class Update>
void ForEachSent(const IRemoteConfigClient& client, std::vector<Parameter>& parameters, Update update) {
    for (Parameter& parameter : parameters) {
        const RemoteValue value = client.GetValue(parameter.key);
        if (!value.KeepsParameter(parameter.value)) update(parameter, value);
    }
}

}  // namespace

std::chrono::seconds CacheExpiration() {
    return std::chrono::hours(Prefs::Has(SdkSwitches::kDisableRemoteConfigCache) ? 0 : 12);
}

// Also true for types derived from NetworkError. Pass the exception as caught by reference, since
// a copy made as std::exception has lost its type.
bool IsNetworkError(const std::exception& error) {
    // Never by the words of its message, which may quote the server.
    return dynamic_cast<const NetworkError*>(&error) != nullptr;
}

void Apply(const IRemoteConfigClient& client, RemoteConfigDataList& parameters, const Observer& onUpdated) {
    // Read into a copy, so that values that do not all read change nothing.
    RemoteConfigDataList read = parameters;
    // Reports wait here until the lists are replaced, so an observer that looks at them finds the
    // new values, and a conversion that throws has reported nothing.
    std::vector<std::tuple<Reading, std::string, std::string>> updates;
    ForEachSent(client, read.boolParameters, [&](auto& parameter, const RemoteValue& value) {
        parameter.value = value.AsBool();
        updates.emplace_back(Reading::Bool, parameter.key, Strings::BoolText(parameter.value));
    });
    ForEachSent(client, read.floatParameters, [&](auto& parameter, const RemoteValue& value) {
        parameter.value = value.AsFloat();
        updates.emplace_back(parameter.fromRemoteStringToFloat ? Reading::FloatFromString : Reading::Float,
                             parameter.key, fmt::format("{}", parameter.value));
    });
    ForEachSent(client, read.intParameters, [&](auto& parameter, const RemoteValue& value) {
        parameter.value = value.AsInt();
        updates.emplace_back(Reading::Int, parameter.key, std::to_string(parameter.value));
    });
    ForEachSent(client, read.stringParameters, [&](auto& parameter, const RemoteValue& value) {
        // Measured against the text held so far, so it has to come before the assignment.
        value.CheckReadsLike(parameter.value);
        parameter.value = value.text;
        updates.emplace_back(Reading::String, parameter.key, parameter.value);
    });
    parameters = std::move(read);
    // The views passed on point into updates and end with this call; an observer must copy what it
    // keeps.
    for (const auto& [reading, key, value] : updates) onUpdated(reading, key, value);
}

}  // namespace glimmora::RemoteUpdate
