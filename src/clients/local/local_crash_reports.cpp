/*
 * Records exceptions, messages and custom keys in an outbox while a log listener is installed; the
 * listener is also the flag that collection is on.
 */
#include "clients/local/local_crash_reports.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/main_thread.h"

namespace glimmora {

void LocalCrashReports::SetCollectionEnabled(bool enabled) {
    _listener.reset();
    if (!enabled) return;
    // The engine counts an exception just before it logs it, which tells it from any other error.
    _listener.emplace([this, seen = Log::ExceptionCount()](Log::Level level, std::string_view text) mutable {
        if (level != Log::Level::Error || seen == Log::ExceptionCount()) return;
        // Goes up by one and not to the present count: with 5 seen and 7 counted, the next two
        // errors are both recorded.
        ++seen;
        MainThread::Post([this, message = std::string(text)] {
            Record("exception", {{"message", message}, {"fatal", _fatal}});
        });
    });
}

void LocalCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    // Kept even while collection is off, so that later records carry it.
    _customKeys[key] = value;
    Record("custom_key", {{"key", key}, {"value", value}});
}

void LocalCrashReports::LogMessage(const std::string& message) {
    Record("log", {{"message", message}});
}

void LocalCrashReports::RecordException(const std::string& message) {
    Record("exception", {{"message", message}, {"fatal", false}});
}

void LocalCrashReports::Record(const std::string& name, Json details) {
    if (!_listener) return;
    details["custom_keys"] = _customKeys;
    _outbox.Append(name, details);
}

}  // namespace glimmora
