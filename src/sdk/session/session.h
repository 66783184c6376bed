#pragma once

#include <string_view>

#include "sdk/session/norvik_player_info.h"

/// The three preferences that outlive app updates: the session count, the install time and its day.
namespace glimmora::Session {

inline constexpr std::string_view kCountKey = "session";
/// A text of Unix milliseconds. Older versions stored an integer of seconds.
inline constexpr std::string_view kInstallTimeKey = "install_t";
inline constexpr std::string_view kFirstOpenDayKey = "first_open_day";

/// Rewrites an install time in the older form.
void ConvertLegacyInstallTime();

/// Counts this start-up, as the first when there is no install time.
NorvikPlayerInfo SetUserSession();

}  // namespace glimmora::Session
