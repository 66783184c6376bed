#pragma once

#include <string>

#include "sdk/sdk_log.h"

namespace glimmora {

/// Writes SDK lines that begin with a service's name in brackets. Any thread may use a copy.
struct ServiceLog {
    template <class... Args>
    void Info(fmt::format_string<const Args&...> format, const Args&... args) const {
        SdkLog::Info("[{}] {}", name, fmt::format(format, args...));
    }
    template <class... Args>
    void Warning(fmt::format_string<const Args&...> format, const Args&... args) const {
        SdkLog::Warning("[{}] {}", name, fmt::format(format, args...));
    }
    template <class... Args>
    void Error(fmt::format_string<const Args&...> format, const Args&... args) const {
        SdkLog::Error("[{}] {}", name, fmt::format(format, args...));
    }

    std::string name;
};

}  // namespace glimmora
