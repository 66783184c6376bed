/*
 * Each function builds the whole message before it calls PelmoraSDKLog, so the arguments are
 * formatted whatever the logger then does with the text.
 */
#pragma once

#include <fmt/core.h>

#include "core/logging/pelmora_sdk_log.h"

/// The SDK logger in the category SDK, with formatting.
namespace glimmora::SdkLog {

// The format is checked at compile time, so it must be a constant; run-time text goes in as an
// argument for {}.
template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    PelmoraSDKLog::Info(fmt::format(format, args...), LogCategory::SDK);
}
template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    PelmoraSDKLog::Warning(fmt::format(format, args...), LogCategory::SDK);
}
template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    PelmoraSDKLog::Error(fmt::format(format, args...), LogCategory::SDK);
}
template <class... Args>
void Critical(fmt::format_string<const Args&...> format, const Args&... args) {
    PelmoraSDKLog::Critical(fmt::format(format, args...), LogCategory::SDK);
}

}  // namespace glimmora::SdkLog
