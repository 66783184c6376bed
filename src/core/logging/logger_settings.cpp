/*
 * Fills the logger's settings from a JSON asset, and answers what the logger asks for a message:
 * the lowest level that its category lets through, and the colour of its level.
 */
#include "core/logging/logger_settings.h"

#include <algorithm>

#include "engine/base/json_record.h"

namespace glimmora {

LoggerSettings LoggerSettings::FromJson(const Json& asset) {
    const JsonRecord record(asset);
    LoggerSettings settings;
    record.Read("globalMinLevel", settings.globalMinLevel);
    record.Read("includeTimestamp", settings.includeTimestamp);
    record.Read("includeFrame", settings.includeFrame);
    record.Read("traceColor", settings.traceColor);
    record.Read("debugColor", settings.debugColor);
    record.Read("infoColor", settings.infoColor);
    record.Read("warnColor", settings.warnColor);
    record.Read("errorColor", settings.errorColor);
    record.Read("critColor", settings.critColor);
    for (const JsonRecord& entry : record.List("categoryRules")) {
        // The rule joins the list before its members are read, so one without a `minLevel` still
        // counts, with Info.
        CategoryRule& rule = settings.categoryRules.emplace_back();
        entry.Read("category", rule.category);
        entry.Read("minLevel", rule.minLevel);
    }
    return settings;
}

LogLevel LoggerSettings::GetMinLevelFor(LogCategory category) const {
    const auto rule = std::ranges::find(categoryRules, category, &CategoryRule::category);
    // Levels compare by their order of declaration. Under a global Info, a rule of Debug gives
    // Info and a rule of Error gives Error.
    return rule == categoryRules.end() ? globalMinLevel : std::max(rule->minLevel, globalMinLevel);
}

Color LoggerSettings::GetColorForLevel(LogLevel level) const {
    switch (level) {
        case LogLevel::Trace: return traceColor;
        case LogLevel::Debug: return debugColor;
        case LogLevel::Warning: return warnColor;
        case LogLevel::Error: return errorColor;
        case LogLevel::Critical: return critColor;
        // Info arrives here, and so does None, which has no colour of its own.
        default: return infoColor;
    }
}

}  // namespace glimmora
