#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Loads and saves the records of `StaticData`, and holds the rules of the quest levels.
namespace glimmora::StaticFunction {

/// What a new player owns.
inline constexpr int StartCoins = 300;
inline constexpr int StartHints = 6;
inline constexpr int StartReveals = 6;
inline constexpr int StartSimplify = 6;

// A record that cannot be read is reported and counts as absent. Its text is kept under its key followed by
// "_unreadable". A stored record that was never loaded is not overwritten.

/// Copies the text of a record that cannot be read to its key followed by "_unreadable", numbered when that
/// already holds another text.
void KeepUnreadable(std::string_view key, const std::string& text);

/// Loads the level progress too. Without a stored record this is a first run, and a new one is saved.
void LoadPlayerData();
/// Unless this run has loaded it already: from then on the game holds the records, and a wide one is read
/// once.
void LoadPlayerDataOnce();
void SavePlayerData();
void LoadLevelProgression();
void SaveLevelProgression();
/// Whichever day it belongs to; an empty record when there is none.
void LoadDailyPuzzleData();
void SaveDailyPuzzleData();

/// The category of a hand-made level.
inline constexpr std::string_view kCustomLevelsCategory = "custom_levels";

/// Answers with the studio's remote value for a key, or with an empty text. The meta-game fills it in.
inline std::function<std::string(std::string_view key)> remoteValueLookup;

// A remote value may override each rule. Levels count from 1, and a lower one counts as the first.

/// The rows of a level's grid, and the words to place in it. They throw `std::invalid_argument` for a remote
/// entry "max/value" that is not two numbers.
int QuestModeHeight(int level);
int QuestModeWordTarget(int level);
/// A category key, or an empty text for the words without one.
std::string QuestModeCategory(int level);

}  // namespace glimmora::StaticFunction
