/*
 * Works out a theme's lock, progress and price from the player's data and the static settings.
 * Lock and price both hang on the category's place in the dictionary's full list, so callers must
 * not pass a place in a sorted or filtered one.
 */
#include "meta/themes/theme_state.h"

#include <algorithm>

#include "meta/analytics/ferrow_manager.h"
#include "meta/menu/difficulty_labels.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {

ThemeState ThemeState::Of(std::string_view category, int index) {
    const PlayerData& player = StaticData::playerData;
    // With three free themes, indexes 0 to 2 are open to everyone and index 3 is locked until the
    // player has it.
    return {.locked = !player.HasTheme(category) && index >= StaticData::defaultUnlockedTheme,
            .progress = player.Wins(category, StaticData::difficulty),
            .max = StaticData::victoryTargetPerTheme,
            .index = index};
}

int ThemeState::Price() const {
    // At a step of 100, the theme at index 5 costs 500.
    return index * StaticData::incrementalPriceTheme;
}

int CategoryIndex(std::string_view category) {
    const std::vector<std::string>& categories = DictionnaryManager::instance->Categories();
    const auto found = std::ranges::find(categories, category);
    return found == categories.end() ? -1 : static_cast<int>(found - categories.begin());
}

void RefreshThemePrice() {
    int& step = StaticData::incrementalPriceTheme;
    // The present step is handed over as the fallback.
    step = FerrowManager::GetRemoteInt("incremental_price_theme", step);
}

float ShareOfThemeWins() {
    const PlayerData& player = StaticData::playerData;
    float wins = 0;
    float target = 0;
    for (const std::string& theme : player.winPerTheme_Keys) {
        for (const Difficulty difficulty : kDifficulties) {
            wins += static_cast<float>(player.Wins(theme, difficulty));
            // Added once per theme and difficulty: two themes at four difficulties with a target
            // of 10 make 80, so 20 wins are a share of 0.25.
            target += StaticData::victoryTargetPerTheme;
        }
    }
    return target > 0 ? wins / target : 0;
}

}  // namespace glimmora
