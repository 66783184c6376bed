#pragma once

#include <string>
#include <vector>

namespace glimmora {

template <class T>
struct RemoteConfigParameter {
    std::string key;
    T value{};
};

using RemoteConfigBoolParameter = RemoteConfigParameter<bool>;
using RemoteConfigStringParameter = RemoteConfigParameter<std::string>;
using RemoteConfigIntParameter = RemoteConfigParameter<int>;

struct RemoteConfigFloatParameter {
    std::string key;
    float value = 0;
    /// The SDK parses the remote text itself, in place of taking the client's reading.
    bool fromRemoteStringToFloat = false;
};

struct RemoteConfigDataList {
    std::vector<RemoteConfigBoolParameter> boolParameters;
    std::vector<RemoteConfigFloatParameter> floatParameters;
    std::vector<RemoteConfigStringParameter> stringParameters;
    std::vector<RemoteConfigIntParameter> intParameters;
};

}  // namespace glimmora
