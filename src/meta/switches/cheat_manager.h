#pragma once

#include <optional>

#include "engine/platform/system_language.h"

namespace glimmora {

enum class LanguageMode { System, Override };

/// The testers' switches. They are stored in the preferences.
namespace CheatManager {

/// Whether the trigger of the debug options panel is enabled. The panel keeps it up to date.
inline bool EnableCheats = false;

/// `System` whatever is stored, unless cheats are enabled.
LanguageMode GetLanguageMode();
void SetLanguageMode(LanguageMode mode);
/// The number of a `SystemLanguage`.
int LanguageOverride();
void SetLanguageOverride(int language);

/// The language to play in place of the device's, if there is one.
std::optional<SystemLanguage> ActiveLanguageOverride();

}  // namespace CheatManager
}  // namespace glimmora
