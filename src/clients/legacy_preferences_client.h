#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace glimmora {

enum class LegacyValueKind { Int, Long, String, Float, Bool };
constexpr auto EnumNames(LegacyValueKind) {
    return std::array{"Int", "Long", "String", "Float", "Bool"};
}

/// The plugin that reads the preferences of an earlier version of the app. Calls and answers are on the
/// main thread.
class ILegacyPreferencesClient {
public:
    struct Receiver {
        /// Called for each preference with its key, a colon and its value.
        std::function<void(LegacyValueKind, std::string_view keyValue)> onValue;
        std::function<void()> onComplete;
    };

    virtual ~ILegacyPreferencesClient() = default;

    /// False when the device has no such plugin.
    virtual bool CreatePlugin(const std::string& className) = 0;
    virtual void GetSharedPreferences(Receiver receiver) = 0;
};

}  // namespace glimmora
