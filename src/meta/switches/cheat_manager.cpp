#include "meta/switches/cheat_manager.h"

#include "engine/platform/prefs.h"

namespace glimmora::CheatManager {
namespace {

constexpr std::string_view kModeKey = "LanguageMode";
constexpr std::string_view kLanguageKey = "LanguageOverride";

}  // namespace

LanguageMode GetLanguageMode() {
    return EnableCheats ? static_cast<LanguageMode>(Prefs::GetInt(kModeKey)) : LanguageMode::System;
}

void SetLanguageMode(LanguageMode mode) {
    Prefs::SetInt(kModeKey, static_cast<int>(mode));
}

int LanguageOverride() {
    return Prefs::GetInt(kLanguageKey);
}

void SetLanguageOverride(int language) {
    Prefs::SetInt(kLanguageKey, language);
}

std::optional<SystemLanguage> ActiveLanguageOverride() {
    if (GetLanguageMode() != LanguageMode::Override) return std::nullopt;
    return static_cast<SystemLanguage>(LanguageOverride());
}

}  // namespace glimmora::CheatManager
