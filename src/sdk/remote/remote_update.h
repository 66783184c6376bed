#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "clients/remote_config_client.h"
#include "sdk/remote/remote_parameters.h"

/// How values get from the remote-configuration client into the model.
namespace glimmora::RemoteUpdate {

inline constexpr RemoteConfigSettings kSettings{.fetchTimeout = std::chrono::seconds(10),
                                                .minimumFetchInterval = std::chrono::hours(12)};

/// Parameters that the model holds in parsed form only.
inline constexpr const char* kLevelEventsKey = "level_events";
inline constexpr const char* kRetentionEventsKey = "level_events_retention_based";
inline constexpr const char* kGenericEventKey = "level_event_generic";

/// Twelve hours, or none while a tester has switched the cache off.
std::chrono::seconds CacheExpiration();

/// Whether a failed fetch is the connection's fault.
bool IsNetworkError(const std::exception& error);

enum class Reading { Bool, Float, FloatFromString, Int, String };
using Observer = std::function<void(Reading, std::string_view key, std::string_view value)>;

/// Gives every parameter the client's value, unless that is empty, and tells `onUpdated` of each. Throws at
/// the first value that is not of its parameter's type, and then changes nothing: values are taken whole.
void Apply(const IRemoteConfigClient& client, RemoteConfigDataList& parameters, const Observer& onUpdated);

}  // namespace glimmora::RemoteUpdate
