/*
 * Asks a platform plugin for the old preferences and copies them into the app's own as they
 * arrive. Each value comes as a kind and a "key:value" text, which Copy splits and passes to the
 * handler of that kind. The value callback, the completion callback and the time limit share one
 * Completion and check whether it is done before they act, so the first to end it settles the
 * migration. Its task succeeds even when the plugin is absent or throws.
 */
#include "sdk/session/shared_preferences_converter.h"

#include "clients/clients.h"
#include "engine/async/delay.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "sdk/session/session.h"

namespace glimmora::SharedPreferencesConverter {
namespace {

constexpr const char* kPluginClass = "com.norviksdk.sharedprefsreader.sharedprefsreader";
constexpr double kTimeLimitSeconds = 5;

// Both integer handlers end here, so the install time is kept as a text of milliseconds, the form
// that Session reads.
void StoreInstallTime(std::string_view value, std::int64_t milliseconds) {
    Log::Info("Migrating Install Time: {}", Log::Escape(value));
    Prefs::SetString(Session::kInstallTimeKey, std::to_string(milliseconds));
}

// Takes the install time and the session count, and drops other keys. An install time of
// 1700000000 becomes "1700000000000"; it is widened to 64 bits first, since the product would
// overflow an int.
void OnSharedPrefInt(std::string_view key, std::string_view value) {
    const auto number = Strings::ParseInt(value);
    if (!number) return;
    if (key == Session::kInstallTimeKey) {
        // Milliseconds do not fit an integer, so these are seconds.
        StoreInstallTime(value, std::int64_t{*number} * 1000);
    } else if (key == Session::kCountKey) {
        Log::Info("Migrating Session: {}", Log::Escape(value));
        Prefs::SetInt(key, *number);
    }
}

void OnSharedPrefLong(std::string_view key, std::string_view value) {
    Log::Info("SharedPref Long: {} = {}", Log::Escape(key), Log::Escape(value));
    const auto number = Strings::ParseInt64(value);
    // Already in milliseconds, so it is stored unscaled.
    if (number && key == Session::kInstallTimeKey) StoreInstallTime(value, *number);
}

void OnSharedPrefString(std::string_view key, std::string_view value) {
    Log::Info("SharedPref String: {} = {}", Log::Escape(key), Log::Escape(value));
    if (key != Session::kFirstOpenDayKey) return;
    Log::Info("Migrating First Open Day: {}", Log::Escape(value));
    Prefs::SetString(key, value);
}

// Floats and bools are copied under whatever key they arrive with, unlike the kinds above.
void OnSharedPrefFloat(std::string_view key, std::string_view value) {
    if (const auto number = Strings::ParseReal(value)) Prefs::SetFloat(key, static_cast<float>(*number));
}

// The value is expected as a number and stored as an integer; a text that does not parse is
// skipped.
void OnSharedPrefBool(std::string_view key, std::string_view value) {
    const auto number = Strings::ParseInt(value);
    if (!number) return;
    Log::Info("SharedPref Bool: {} = {}", Log::Escape(key), *number);
    Prefs::SetInt(key, *number);
}

void Copy(LegacyValueKind kind, std::string_view keyValue) {
    const auto pieces = Strings::Split(keyValue, ':');
    // A text without a colon has no value to copy.
    if (pieces.size() < 2) return;
    switch (kind) {
        case LegacyValueKind::Int: return OnSharedPrefInt(pieces[0], pieces[1]);
        case LegacyValueKind::Long: return OnSharedPrefLong(pieces[0], pieces[1]);
        case LegacyValueKind::String: return OnSharedPrefString(pieces[0], pieces[1]);
        case LegacyValueKind::Float: return OnSharedPrefFloat(pieces[0], pieces[1]);
        case LegacyValueKind::Bool: return OnSharedPrefBool(pieces[0], pieces[1]);
    }
}

/// False when there is no plugin to ask.
bool ReadSharedPreferences(const Completion<>& migration) {
    if (!Clients::LegacyPreferences().CreatePlugin(kPluginClass)) {
        Log::Error("Failed to create plugin instance");
        return false;
    }
    Log::Info("Plugin instance created successfully");
    const auto onValue = [migration](LegacyValueKind kind, std::string_view keyValue) {
        if (!migration.GetTask().IsDone()) Copy(kind, keyValue);
    };
    const auto onComplete = [migration] {
        if (migration.GetTask().IsDone()) return;
        Log::Info("SharedPreference Migration Complete");
        migration.Succeed();
    };
    Clients::LegacyPreferences().GetSharedPreferences({onValue, onComplete});
    return true;
}

}  // namespace

// Must end before Session::SetUserSession runs, which takes a missing install time for a first
// launch.
Task<> Migrate() {
    const Completion<> migration;
    try {
        if (!ReadSharedPreferences(migration)) migration.Succeed();
    } catch (const std::exception& error) {
        Log::Error("SharedPreference Migration failed: {}", Log::EscapeMessage(error.what()));
        // Success and not failure, so that whoever awaits the migration carries on without the old
        // values.
        migration.Succeed();
    }
    // The timer is set even if the migration has already ended, in which case it does nothing.
    // Values copied before the limit stay.
    Delay(kTimeLimitSeconds).OnDone([migration] {
        if (migration.GetTask().IsDone()) return;
        Log::Warning("SharedPreference Migration timed out after {}s, continuing without it",
                     kTimeLimitSeconds);
        migration.Succeed();
    });
    return migration.GetTask();
}

}  // namespace glimmora::SharedPreferencesConverter
