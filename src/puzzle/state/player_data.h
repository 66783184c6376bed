#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// The player's saved record. The five theme lists always have one length.
struct PlayerData {
    /// The next quest level, counted from 1.
    int level = 0;
    /// Quest levels played in a row without hidden words.
    int consecutiveLevels = 0;
    int coins = 0;
    int hints = 0;
    int reveals = 0;
    int simplify = 0;
    /// The themes that were bought or won, and the wins of each.
    std::vector<std::string> winPerTheme_Keys;
    std::vector<int> winPerThemeEasy_Values;
    std::vector<int> winPerThemeMedium_Values;
    std::vector<int> winPerThemeHard_Values;
    std::vector<int> winPerThemePro_Values;

    int& Count(Perk perk) { return ByPerk(perk, hints, reveals, simplify); }
    int Count(Perk perk) const { return ByPerk(perk, hints, reveals, simplify); }

    bool HasTheme(std::string_view theme) const;
    /// Lists the theme with no wins, unless it is listed already.
    void AddTheme(std::string_view theme);
    /// 0 for a theme that is not listed.
    int Wins(std::string_view theme, Difficulty difficulty) const;
    void AddWin(std::string_view theme, Difficulty difficulty);

    /// Far more themes than the game has. The menu looks each one up in the list, so a longer one is cut.
    static constexpr std::size_t kMaxThemes = 1000;

    std::string ToJson() const;
    /// Missing members stay 0 or empty, and absurd counts are cut. Throws for a text that is no such record.
    static PlayerData FromJson(std::string_view text);
    /// Also says in `cut` what was left out, if anything.
    static PlayerData FromJson(std::string_view text, std::string& cut);

    bool operator==(const PlayerData&) const = default;
};

}  // namespace glimmora
