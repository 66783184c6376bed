#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

/// The SDK's own remote parameters: their keys, and the values an app's defaults assets should start from.
namespace glimmora::RemoteConfigDefaultValueConfig {

namespace Bools {
inline constexpr const char* SHOW_INTERSTITIAL = "show_interstitial";
inline constexpr const char* SHOW_BANNER = "show_banner";
inline constexpr const char* BANNER_FIRST_SESSION = "banner_first_session";
inline constexpr const char* MREC_ON = "mrecOn";
inline constexpr const char* MREC_ON_FIRST_SESSION = "mrecOnFirstSession";
inline constexpr const char* INTERSTITIAL_FIRST_SESSION = "interstitial_first_session";

std::map<std::string, bool> GetDefaults();
}  // namespace Bools

namespace Floats {
inline constexpr const char* CAPPING = "capping";
inline constexpr const char* AD_DELAY_FIRST_SESSION = "ad_delay_first_session";

/// Each value comes with its `fromRemoteStringToFloat`.
std::map<std::string, std::pair<float, bool>> GetDefaults();
}  // namespace Floats

namespace Strings {
inline constexpr const char* FORCE_UPDATE_INFO = "force_update_info";
inline constexpr const char* ADMOB_BANNER_REFRESH_CUSTOM = "admob_banner_refresh_custom";
inline constexpr const char* DYNAMIC_BIDDING_FLOOR_CONFIG = "dynamic_bidding_floor_config";
inline constexpr const char* AIRPLANE_MODE_CONFIG = "airplane_mode_config";

std::map<std::string, std::string> GetDefaults();
}  // namespace Strings

namespace Ints {
std::map<std::string, int> GetDefaults();
}  // namespace Ints

}  // namespace glimmora::RemoteConfigDefaultValueConfig
