#pragma once

#include <string_view>
#include <vector>

#include "clients/remote_config_client.h"
#include "sdk/remote/remote_parameters.h"

/// The assets that hold the default values of remote parameters: every "NorvikSDK/*RemoteConfigDefault.json".
namespace glimmora::NorvikSdkRemoteConfigDefault {

/// The parameters of one asset. A text parameter that carries JSON may be written as that JSON.
RemoteConfigDataList GetRemoteConfigDataList(std::string_view resourcePath);
/// Those of every asset, in the order of their names.
std::vector<RemoteConfigDataList> FethAllParameters();

/// The same values for the client. Throws when a key occurs twice.
RemoteDefaults ToClientDefaults(const std::vector<RemoteConfigDataList>& lists);

}  // namespace glimmora::NorvikSdkRemoteConfigDefault
