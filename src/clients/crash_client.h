#pragma once

#include <string>

namespace glimmora {

/// Reports the exceptions that nobody handled. Main thread only.
class ICrashClient {
public:
    virtual ~ICrashClient() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    /// Goes with every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    /// Reports a fault that the game has survived.
    virtual void RecordException(const std::string& message) = 0;
};

}  // namespace glimmora
