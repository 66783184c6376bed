/*
 * Turns a message into one line of rich text for the engine log. `Write` takes a copy of the
 * settings, drops the message if its level is too low for its category, and otherwise builds the
 * prefix, colours the text and maps the level to one of the engine's. The functions named after
 * levels, and `Exception`, all end there. The settings are the only shared state, and a mutex
 * guards them.
 */
#include "core/logging/pelmora_sdk_log.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/resources.h"

namespace glimmora::PelmoraSDKLog {
namespace {

constexpr std::string_view kSettingsResourcePath = "LoggerSettings.json";
constexpr std::string_view TRUE_HEX = "00C853";
constexpr std::string_view FALSE_HEX = "D50000";

// Guards `currentSettings`, which is empty until the first use and again after a reset.
std::mutex settingsMutex;
std::optional<LoggerSettings> currentSettings;

LoggerSettings LoadSettings() {
    try {
        if (Resources::Exists(kSettingsResourcePath)) {
            return LoggerSettings::FromJson(Resources::ReadJson(kSettingsResourcePath));
        }
    } catch (const std::exception& error) {
        // Reported straight to the engine log, because `Settings` holds the mutex during loading
        // and `Write` would try to lock it again.
        Log::Warning("{} cannot be used: {}", kSettingsResourcePath, Log::EscapeMessage(error.what()));
    }
    return {};
}

std::string Hex(Color color) {
    const auto byte = [](float channel) {
        // Rounded, then clamped, so that a channel outside 0 to 1 still gives two digits: 0.35
        // becomes 89.25, then 89, written 59.
        return static_cast<int>(std::clamp(std::nearbyint(channel * 255), 0.0f, 255.0f));
    };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Colored(std::string_view hex, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

bool IsWordCharacter(unsigned char c) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters. Counting them as word characters
    // keeps a "true" that touches an accented letter from passing for a whole word.
    return std::isalnum(c) != 0 || c == '_' || c >= 0x80;
}

// Colours whole words only and keeps their spelling: in "ok=True, untrue" just "True" is wrapped.
std::string ColorBooleans(std::string_view message) {
    std::string result;
    // Each pass copies a run of separators, then handles one word. After trailing separators the
    // word is empty and adds nothing.
    for (auto next = message.begin(); next != message.end();) {
        const auto start = std::find_if(next, message.end(), IsWordCharacter);
        result.append(next, start);
        next = std::find_if_not(start, message.end(), IsWordCharacter);
        const std::string_view word(start, next);
        if (Strings::EqualsIgnoringCase(word, "true")) {
            result += Colored(TRUE_HEX, word);
        } else if (Strings::EqualsIgnoringCase(word, "false")) {
            result += Colored(FALSE_HEX, word);
        } else {
            result += word;
        }
    }
    return result;
}

std::string Timestamp() {
    const LocalTime now = Clock::LocalNow();
    // Taking away the last midnight leaves the time of day.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("[{:02}:{:02}:{:02}] ", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

Log::Level EngineLevel(LogLevel level) {
    if (level >= LogLevel::Error) return Log::Level::Error;
    return level == LogLevel::Warning ? Log::Level::Warning : Log::Level::Info;
}

}  // namespace

LoggerSettings Settings() {
    // Held while loading too, so that threads arriving together load the asset once. The caller
    // gets a copy, which stays valid after the lock is released.
    const std::scoped_lock lock(settingsMutex);
    if (!currentSettings) currentSettings = LoadSettings();
    return *currentSettings;
}

void SetSettings(std::optional<LoggerSettings> settings) {
    const std::scoped_lock lock(settingsMutex);
    currentSettings = std::move(settings);
}

void Write(LogLevel level, std::string_view message, LogCategory category) {
    const LoggerSettings settings = Settings();
    // None ranks above Critical, so as a minimum it silences every level. The first test is for a
    // message that itself has level None, which would pass such a minimum.
    if (level == LogLevel::None || level < settings.GetMinLevelFor(category)) return;

    std::string line;
    if (settings.includeTimestamp) line += Timestamp();
    if (settings.includeFrame) line += fmt::format("[f:{}] ", Clock::Frame());
    line += fmt::format("[{}] [{}] ", NameOf(category), NameOf(level));
    // Booleans are wrapped first, so their tags nest inside the colour of the level.
    line += Colored(Hex(settings.GetColorForLevel(level)), ColorBooleans(message));
    Log::Write(EngineLevel(level), line);
}

void Trace(std::string_view message, LogCategory category) {
    Write(LogLevel::Trace, message, category);
}

void Debug(std::string_view message, LogCategory category) {
    Write(LogLevel::Debug, message, category);
}

void Info(std::string_view message, LogCategory category) {
    Write(LogLevel::Info, message, category);
}

void Warning(std::string_view message, LogCategory category) {
    Write(LogLevel::Warning, message, category);
}

void Error(std::string_view message, LogCategory category) {
    Write(LogLevel::Error, message, category);
}

void Critical(std::string_view message, LogCategory category) {
    Write(LogLevel::Critical, message, category);
}

void Exception(const std::exception_ptr& error, LogCategory category) {
    Error(Log::Describe(error), category);
}

}  // namespace glimmora::PelmoraSDKLog
