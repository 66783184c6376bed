/*
 * Loads the default values of remote parameters from JSON assets and offers them in two shapes.
 * FethAllParameters returns one set of typed lists per asset, which the model takes as they are,
 * and ToClientDefaults flattens those sets into a single map from key to value for the client.
 */
#include "sdk/remote/norvik_sdk_remote_config_default.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_record.h"
#include "engine/platform/resources.h"

namespace glimmora::NorvikSdkRemoteConfigDefault {
namespace {

std::string KeyOf(const JsonRecord& parameter) {
    return parameter.Get<std::string>("Key");
}

// An object or array is turned back into compact text, so {"a": 1} becomes the string {"a":1}. An
// absent value reads as null here, which is not structured, and is left to Get.
std::string TextValueOf(const JsonRecord& parameter) {
    const Json value = parameter.Raw().value("Value", Json());
    return value.is_structured() ? value.dump() : parameter.Get<std::string>("Value");
}

}  // namespace

RemoteConfigDataList GetRemoteConfigDataList(std::string_view resourcePath) {
    const JsonRecord asset(Resources::ReadJson(resourcePath));
    RemoteConfigDataList list;
    for (const JsonRecord& parameter : asset.List("BoolParameters")) {
        list.boolParameters.push_back({KeyOf(parameter), parameter.Get<bool>("Value")});
    }
    for (const JsonRecord& parameter : asset.List("FloatParameters")) {
        list.floatParameters.push_back({KeyOf(parameter), parameter.Get<float>("Value"),
                                        parameter.Get<bool>("FromRemoteStringToFloat")});
    }
    for (const JsonRecord& parameter : asset.List("StringParameters")) {
        list.stringParameters.push_back({KeyOf(parameter), TextValueOf(parameter)});
    }
    for (const JsonRecord& parameter : asset.List("IntParameters")) {
        list.intParameters.push_back({KeyOf(parameter), parameter.Get<int>("Value")});
    }
    return list;
}

std::vector<RemoteConfigDataList> FethAllParameters() {
    std::vector<RemoteConfigDataList> lists;
    for (const std::string& path : Resources::List("NorvikSDK")) {
        if (path.ends_with("RemoteConfigDefault.json")) lists.push_back(GetRemoteConfigDataList(path));
    }
    return lists;
}

RemoteDefaults ToClientDefaults(const std::vector<RemoteConfigDataList>& lists) {
    RemoteDefaults defaults;
    const auto add = [&defaults](const auto& parameters) {
        for (const auto& parameter : parameters) {
            // emplace refuses a key that is already there. The map spans all four types and every
            // list, so a bool and an int under one key collide as well, even when they come from
            // different assets.
            if (!defaults.emplace(parameter.key, parameter.value).second) {
                throw std::runtime_error("The remote parameter \"" + parameter.key + "\" has two defaults");
            }
        }
    };
    for (const RemoteConfigDataList& list : lists) {
        add(list.boolParameters);
        add(list.floatParameters);
        add(list.intParameters);
        add(list.stringParameters);
    }
    return defaults;
}

}  // namespace glimmora::NorvikSdkRemoteConfigDefault
