#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "core/logging/logger_settings.h"

/// The SDK's logger: it filters by level and category, and writes one coloured line to the engine log.
/// Any thread may log.
namespace glimmora::PelmoraSDKLog {

/// Loaded at first use from the asset "LoggerSettings"; the defaults when there is none.
LoggerSettings Settings();
/// Empty has the next use load them again.
void SetSettings(std::optional<LoggerSettings> settings);

void Write(LogLevel level, std::string_view message, LogCategory category);

void Trace(std::string_view message, LogCategory category = LogCategory::General);
void Debug(std::string_view message, LogCategory category = LogCategory::General);
void Info(std::string_view message, LogCategory category = LogCategory::General);
void Warning(std::string_view message, LogCategory category = LogCategory::General);
void Error(std::string_view message, LogCategory category = LogCategory::General);
void Critical(std::string_view message, LogCategory category = LogCategory::General);
/// The exception's full text, as an error.
void Exception(const std::exception_ptr& error, LogCategory category = LogCategory::General);

}  // namespace glimmora::PelmoraSDKLog
