#include "sdk/remote/remote_update.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/platform/prefs.h"
#include "sdk/sdk_switches.h"

namespace glimmora::RemoteUpdate {
namespace {

template <class Number>
Number Narrow(const RemoteValue& value) {
    using Limits = std::numeric_limits<Number>;
    const double number = value.AsDouble();
    if (number < Limits::lowest() || number > Limits::max()) {
        throw std::out_of_range(fmt::format("\"{}\" is out of range", value.text));
    }
    return static_cast<Number>(number);
}

template <class Parameter, class Update>
void ForEachSent(const IRemoteConfigClient& client, std::vector<Parameter>& parameters, Update update) {
    for (Parameter& parameter : parameters) {
        const RemoteValue value = client.GetValue(parameter.key);
        if (!value.text.empty()) update(parameter, value);
    }
}

}  // namespace

std::chrono::seconds CacheExpiration() {
    return std::chrono::hours(Prefs::Has(SdkSwitches::kDisableRemoteConfigCache) ? 0 : 12);
}

bool IsNetworkError(const std::exception& error) {
    const auto mentions = [message = std::string_view(error.what())](std::string_view sign) {
        return message.find(sign) != std::string_view::npos;
    };
    return dynamic_cast<const NetworkError*>(&error) != nullptr ||
           std::ranges::any_of(std::array{"HTTP error code 0", "network", "connection", "timeout"}, mentions);
}

void Apply(const IRemoteConfigClient& client, RemoteConfigDataList& parameters, const Observer& onUpdated) {
    ForEachSent(client, parameters.boolParameters, [&](auto& parameter, const RemoteValue& value) {
        parameter.value = value.AsBool();
        onUpdated(Reading::Bool, parameter.key, Strings::BoolText(parameter.value));
    });
    ForEachSent(client, parameters.floatParameters, [&](auto& parameter, const RemoteValue& value) {
        parameter.value = Narrow<float>(value);
        onUpdated(parameter.fromRemoteStringToFloat ? Reading::FloatFromString : Reading::Float,
                  parameter.key, fmt::format("{}", parameter.value));
    });
    ForEachSent(client, parameters.intParameters, [&](auto& parameter, const RemoteValue& value) {
        parameter.value = Narrow<int>(value);
        onUpdated(Reading::Int, parameter.key, std::to_string(parameter.value));
    });
    ForEachSent(client, parameters.stringParameters, [&](auto& parameter, const RemoteValue& value) {
        parameter.value = value.text;
        onUpdated(Reading::String, parameter.key, parameter.value);
    });
}

}  // namespace glimmora::RemoteUpdate
