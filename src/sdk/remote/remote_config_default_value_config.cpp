/*
 * Turns the defaults asset into one map per parameter type, keyed by parameter name. Each
 * GetDefaults asks SdkDefaults for the whole list and keeps just its own type; no result is held
 * here between calls.
 */
#include "sdk/remote/remote_config_default_value_config.h"

#include "sdk/remote/norvik_sdk_remote_config_default.h"

// The values are those of the defaults asset that ships with the SDK, so they are written down once.

namespace glimmora::RemoteConfigDefaultValueConfig {
namespace {

RemoteConfigDataList SdkDefaults() {
    return NorvikSdkRemoteConfigDefault::GetRemoteConfigDataList("NorvikSDK/SdkRemoteConfigDefault.json");
}

// emplace leaves an existing entry alone, so of two parameters with the same key the first one
// wins.
template <class T>
std::map<std::string, T> ByKey(const std::vector<RemoteConfigParameter<T>>& parameters) {
    std::map<std::string, T> values;
    for (const auto& parameter : parameters) values.emplace(parameter.key, parameter.value);
    return values;
}

}  // namespace

std::map<std::string, bool> Bools::GetDefaults() {
    return ByKey(SdkDefaults().boolParameters);
}

std::map<std::string, std::pair<float, bool>> Floats::GetDefaults() {
    std::map<std::string, std::pair<float, bool>> values;
    // The range is a member of the returned temporary, which keeps the whole list alive until the
    // loop ends.
    for (const auto& parameter : SdkDefaults().floatParameters) {
        values.try_emplace(parameter.key, parameter.value, parameter.fromRemoteStringToFloat);
    }
    return values;
}

std::map<std::string, std::string> Strings::GetDefaults() {
    return ByKey(SdkDefaults().stringParameters);
}

std::map<std::string, int> Ints::GetDefaults() {
    return ByKey(SdkDefaults().intParameters);
}

}  // namespace glimmora::RemoteConfigDefaultValueConfig
