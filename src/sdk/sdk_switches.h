#pragma once

#include <string_view>

/// Preference keys that the debug console writes and the SDK reads. A switch is on while its key exists.
namespace glimmora::SdkSwitches {

inline constexpr std::string_view kDebugPanel = "sr_debug_enabled";
inline constexpr std::string_view kRemoteConfigOverride = "remote_config_override";
inline constexpr std::string_view kDisableRemoteConfigCache = "DisableRemoteConfigCache";
inline constexpr std::string_view kForceAdMob = "force_admob_mediation";
inline constexpr std::string_view kForceAppLovin = "force_applovin_mediation";

}  // namespace glimmora::SdkSwitches
