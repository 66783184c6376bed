#pragma once

#include <map>
#include <optional>

#include "clients/crash_client.h"
#include "clients/local/outbox.h"
#include "engine/base/log.h"

namespace glimmora {

/// While collection is on, writes to an outbox every exception that reaches the engine, every message, and
/// every change of a custom key. Each record carries all the keys.
class LocalCrashReports : public ICrashClient {
public:
    explicit LocalCrashReports(Outbox outbox) : _outbox(std::move(outbox)) {}

    void SetCollectionEnabled(bool enabled) override;
    void SetUncaughtExceptionsFatal(bool fatal) override { _fatal = fatal; }
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogMessage(const std::string& message) override;
    void RecordException(const std::string& message) override;

private:
    void Record(const std::string& name, Json details);

    Outbox _outbox;
    std::map<std::string, std::string> _customKeys;
    bool _fatal = true;
    std::optional<Log::Listener> _listener;
};

}  // namespace glimmora
