#pragma once

#include <vector>

#include "engine/platform/system_language.h"
#include "puzzle/levels/custom_level_data.h"

namespace glimmora {

/// Says how many of the first quest levels are hand-made, and in which languages, and loads them.
struct CustomLevelSettings {
    /// The asset, loaded on first use.
    static const CustomLevelSettings& Instance();

    /// Levels 1 to this one are hand-made.
    int MaxLevel = 7;
    std::vector<SystemLanguage> supportedLanguagesForCustomLD;

    /// Whether the game's language has hand-made levels.
    bool IsLanguageSupported() const;
    /// Whether the mode and the level being played call for one, whatever the language.
    bool UseCustomLevelForCurrentMode() const;
    bool ShouldUseCustomLevelForThisLevelModeAndLanguage() const;

    /// Counted from 0, and in English for a language that has none. Throws for a missing or unreadable file.
    CustomLevelData GetLevel(int level) const;
};

}  // namespace glimmora
