#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"

namespace glimmora {

enum class LogLevel { Trace, Debug, Info, Warning, Error, Critical, None };
constexpr auto EnumNames(LogLevel) {
    return std::array{"Trace", "Debug", "Info", "Warning", "Error", "Critical", "None"};
}

enum class LogCategory { General, Gameplay, SDK, UI, AI, Audio, Network, Persistence };
constexpr auto EnumNames(LogCategory) {
    return std::array{"General", "Gameplay", "SDK", "UI", "AI", "Audio", "Network", "Persistence"};
}

/// Which messages the SDK logger keeps, and how its lines look.
struct LoggerSettings {
    struct CategoryRule {
        LogCategory category = LogCategory::General;
        LogLevel minLevel = LogLevel::Info;
    };

    /// Members carry the fields' names; a missing one keeps its default. Colours are `[r, g, b, a]`.
    static LoggerSettings FromJson(const Json& asset);

    /// The first rule of a category counts, and can only raise the global threshold.
    LogLevel GetMinLevelFor(LogCategory category) const;
    Color GetColorForLevel(LogLevel level) const;

    LogLevel globalMinLevel = LogLevel::Debug;
    bool includeTimestamp = true;
    bool includeFrame = false;
    Color traceColor{0.65f, 0.65f, 0.65f};
    Color debugColor{0.35f, 0.75f, 1};
    Color infoColor{1, 1, 1};
    Color warnColor{1, 0.8f, 0.2f};
    Color errorColor{1, 0.4f, 0.4f};
    Color critColor{1, 0.2f, 0.2f};
    std::vector<CategoryRule> categoryRules;
};

}  // namespace glimmora
