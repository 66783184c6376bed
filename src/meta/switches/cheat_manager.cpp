/*
 * Lets testers end the running grid and keep a language override in the preferences. The setters
 * store their value whether or not cheats are enabled. The check is made on reading, in
 * GetLanguageMode, and ActiveLanguageOverride goes through it, so a stored override has no effect
 * while cheats are off.
 */
#include "meta/switches/cheat_manager.h"

#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "puzzle/board/a_game_manager.h"
#include "sdk/debug/options/debug_options_panel.h"

namespace glimmora::CheatManager {
namespace {

constexpr std::string_view kModeKey = "LanguageMode";
constexpr std::string_view kLanguageKey = "LanguageOverride";

// Null, with a warning, when there is no board, or when its grid is still being generated or has
// already ended.
AGameManager* BoardInPlay() {
    AGameManager* board = AGameManager::Instance.Get();
    if (board && !board->generating && !board->gameFinished) return board;
    Log::Warning("No grid is being played");
    return nullptr;
}

}  // namespace

bool EnableCheats() {
    return DebugOptionsPanel::IsTriggerEnabled();
}

void TriggerWin() {
    if (AGameManager* board = BoardInPlay()) board->Win();
}

void TriggerLoose() {
    if (AGameManager* board = BoardInPlay()) board->TimeOutDailyPuzzle();
}

LanguageMode GetLanguageMode() {
    return EnableCheats() ? static_cast<LanguageMode>(Prefs::GetInt(kModeKey)) : LanguageMode::System;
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
