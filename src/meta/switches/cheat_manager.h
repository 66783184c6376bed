#pragma once

#include <optional>

#include "engine/platform/system_language.h"

namespace glimmora {

enum class LanguageMode { System, Override };

/// The testers' switches. They are stored in the preferences.
namespace CheatManager {

/// Whether the trigger of the debug options panel is enabled.
bool EnableCheats();

/// End the grid in play as won, or as a daily puzzle whose time is up. Without such a grid they only warn.
void TriggerWin();
void TriggerLoose();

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
