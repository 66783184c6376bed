#pragma once

#include <map>
#include <string>

#include "engine/base/event.h"
#include "puzzle/state/daily_puzzle_data.h"
#include "puzzle/state/game_kinds.h"
#include "puzzle/state/level_progression_data.h"
#include "puzzle/state/player_data.h"

/// What every scene shares, and what one hands to the next. It lasts for the run; `StaticFunction` loads and
/// saves the records.
namespace glimmora::StaticData {

inline Mode mode = Mode::None;
/// Of theme, free and daily grids.
inline Difficulty difficulty = Difficulty::Easy;

/// The category key of the theme being played or last chosen.
const std::string& Theme();
void SetTheme(std::string theme);
/// The quest level being played, counted from 1; 0 until one is chosen.
int Level();
void SetLevel(int level);
/// Raised by every call of the setter, also when the value stays the same.
inline Event<> OnThemeChanged;
inline Event<> OnLevelChanged;

/// The columns of the next grid, which the board works out from the screen's width, and its rows.
inline int GridX = 0;
int GridY();
/// The words in a theme, free or daily grid.
inline const std::map<Difficulty, int> wordTargetPerFreeModeDifficulty{
    {Difficulty::Easy, 6}, {Difficulty::Medium, 9}, {Difficulty::Hard, 12}, {Difficulty::Pro, 16}};

/// Empty until they are loaded.
inline PlayerData playerData;
inline LevelProgressionData levelProgression;
inline DailyPuzzleData dailyPuzzleData;

/// So many themes are free. Each later one costs its index times the step.
inline constexpr int defaultUnlockedTheme = 8;
inline int incrementalPriceTheme = 20;
/// The wins that complete a theme.
inline constexpr int victoryTargetPerTheme = 30;
/// The theme that the player is about to buy.
inline std::string themeToPurchase;
inline int priceToPurchase = 0;
/// The player has left a theme grid, so the menu opens on the theme list.
inline bool showThemeMenu = false;

/// In coins, for one.
inline int hintPrice = 50;
inline int revealPrice = 50;
inline int simplifyPrice = 50;
inline int PriceOf(Perk perk) {
    return ByPerk(perk, hintPrice, revealPrice, simplifyPrice);
}
/// The coins in the gift of the progress bar.
inline constexpr int giftAmount = 100;

inline bool hasSound = true;
inline bool hasMusic = true;
/// This is a first run: there was no player record to load.
inline bool shouldShowTutorial = false;
inline bool rateShownThisSession = false;

}  // namespace glimmora::StaticData
