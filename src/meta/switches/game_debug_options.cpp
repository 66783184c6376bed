/*
 * Builds the entries of the debug panel: plain actions, and numbers with a getter and a setter.
 * Those that change coins, perks or levels work on the same static data as the game and save it
 * straight after. The language entries go through CheatManager instead.
 */
#include "meta/switches/game_debug_options.h"

#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/switches/cheat_manager.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/dictionnary_manager.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

using StaticData::playerData;

constexpr int kAddedCoins = 50;

void ResetProfile() {
    Log::Info("Clearing the preferences");
    // This clears what is stored; the player data in memory is not touched until Reload loads it
    // again.
    Prefs::DeleteAll();
}

void Reload() {
    StaticFunction::LoadPlayerData();
    // The level in play goes back to 1, whatever level the loaded profile has reached.
    StaticData::SetLevel(1);
    if (DictionnaryManager::instance) DictionnaryManager::instance->Generate();
    // Loading the active scene by its own name restarts it. It comes last, so that the scene
    // starts on the loaded data and the newly generated words.
    Scenes::Load(Scenes::ActiveName());
}

void AddCoins() {
    playerData.coins += kAddedCoins;
    StaticFunction::SavePlayerData();
}

void AddPerk(Perk perk) {
    ++playerData.Count(perk);
    StaticFunction::SavePlayerData();
    // Raised after the count has gone up, so that a listener reads the new number.
    AGameManager::TriggerPerkChanged(perk);
}

DebugOption::Number Level() {
    // The player's next level and the level in play are separate values, and both are set so that
    // they agree.
    const auto set = [](int level) {
        playerData.level = level;
        StaticData::SetLevel(level);
        StaticFunction::SavePlayerData();
    };
    return {.get = [] { return playerData.level; }, .set = set, .min = 1, .max = 1000};
}

/// It shows the count of the level in play, and sets that of the player's next level.
DebugOption::Number HiddenWordsInLevel() {
    const auto get = [] {
        const auto& counts = StaticData::levelProgression.numberHiddenWords;
        // Looked up with find, because the subscript would add an entry for a level that is only
        // being read. A level without an entry shows 0.
        const auto found = counts.find(StaticData::Level());
        return found == counts.end() ? 0 : found->second;
    };
    const auto set = [](int count) {
        // With level 3 in play and 12 as the player's next, this writes the count of level 12, and
        // the number shown, that of level 3, stays as it was.
        StaticData::levelProgression.numberHiddenWords[playerData.level] = count;
        StaticFunction::SaveLevelProgression();
    };
    return {.get = get, .set = set, .max = 3};
}

DebugOption::Number LanguageModeOption() {
    // The panel deals in plain numbers: System is 0 and Override 1, so the last enumerator serves
    // as the maximum. A mode added after it needs a new maximum and its own description.
    return {.get = [] { return static_cast<int>(CheatManager::GetLanguageMode()); },
            .set = [](int mode) { CheatManager::SetLanguageMode(static_cast<LanguageMode>(mode)); },
            .max = static_cast<int>(LanguageMode::Override),
            .describe =
                [](int mode) {
                    return static_cast<LanguageMode>(mode) == LanguageMode::Override ? "Override" : "System";
                }};
}

DebugOption::Number LanguageOverrideOption() {
    // This is the stored number, shown even while the mode is System and the override is not in
    // use.
    return {.get = CheatManager::LanguageOverride,
            .set = CheatManager::SetLanguageOverride,
            .describe = [](int language) {
                return std::string(LanguageName(static_cast<SystemLanguage>(language)));
            }};
}

}  // namespace

std::vector<DebugOption> GameDebugOptions() {
    return {
        {"Game", "TriggerWin", CheatManager::TriggerWin},
        {"Game", "TriggerLoose", CheatManager::TriggerLoose},
        {"Profile", "ResetProfile", ResetProfile},
        {"Profile", "FinishFtue", [] { TutorialModel::SetTutorialFinished(kFtue); }},
        {"Profile", "Reload", Reload, 20},
        {"Profile", "Level", Level()},
        {"Profile", "HiddenWordsInLevel", HiddenWordsInLevel()},
        {"Profile", "LanguageMode", LanguageModeOption(), 1},
        {"Profile", "LanguageOverride", LanguageOverrideOption(), 2},
        {"Profile", "AddCoins", AddCoins},
        {"Profile", "AddHint", [] { AddPerk(Perk::Hint); }},
        {"Profile", "AddReveal", [] { AddPerk(Perk::Reveal); }},
        {"Profile", "AddSimplify", [] { AddPerk(Perk::Simplify); }},
    };
}

}  // namespace glimmora
