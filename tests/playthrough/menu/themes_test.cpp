/*
 * Checks the theme list: its order, its win counts per difficulty, and buying a theme with coins.
 * The tests prepare wins, owned themes or coins in `record` before the launch, then compare the
 * tiles, `StaticData` or the stored record. The purchase tests share the theme at index 8, the
 * first one with a price.
 */
#include <algorithm>

#include "engine/platform/locale.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "meta/menu/menu_manager.h"
#include "meta/themes/theme_view.h"
#include "playthrough/menu/menu_playthrough.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

class Themes : public MenuPlaythrough {
protected:
    static std::string Category(int index) { return DictionnaryManager::instance->Categories().at(index); }

    /// Taps the first theme that has a price, 160 coins.
    static void TapFirstLocked(Player& player) {
        player.TapButton("Themes");
        ScrollTo(player, Category(8) + "/Open");
        player.TapButton(Category(8) + "/Open");
        player.WaitForText("160");
    }
};

TEST_P(Themes, AGameReturnsToTheListAtItsDifficulty) {
    record.AddWin("animals", Difficulty::Medium);
    Player& player = StartInMenu();
    player.TapButton("Themes");
    player.WaitForText("0/30");
    // The win was at Medium, so the count stays 0/30 until that difficulty is selected.
    EXPECT_FALSE(player.HasText("1/30"));
    player.TapButton("Medium");
    player.WaitForText("1/30");
    player.TapButton("animals/Open");
    WaitForBoard(player);
    EXPECT_EQ(StaticData::mode, Mode::Theme);
    EXPECT_EQ(StaticData::Theme(), "animals");
    EXPECT_EQ(StaticData::difficulty, Difficulty::Medium);

    // Seeing 1/30 again without another tap shows that Medium is still selected and that the
    // abandoned grid added no win.
    LeaveBoard(player);
    player.WaitForText("1/30");
    player.TapButton("Back");
    player.Wait(0.5);
    EXPECT_TRUE(player.CanPress("Play"));
}

TEST_P(Themes, OwnedOnesComeFirstByName) {
    record.AddTheme("writers");
    Player& player = StartInMenu();
    player.TapButton("Themes");
    player.Wait(0.5);

    std::vector<std::string> owned;
    std::vector<std::string> lockedNames;
    std::vector<int> prices;
    for (const SceneObject* tile : Scenes::Find("writers")->Parent()->Children()) {
        const ThemeView& view = *tile->Get<ThemeView>();
        EXPECT_EQ(view.availableIcon->sprite.Name(), tile->name);
        // Once a price has been noted, each later tile must be locked too, which puts the owned
        // ones first.
        EXPECT_TRUE(view.State().locked || prices.empty()) << tile->name;
        (view.State().locked ? lockedNames : owned).push_back(Language::GetTheme(tile->name));
        if (view.State().locked) prices.push_back(view.State().Price());
    }
    // The eight themes without a price, at indices 0 to 7, and the added "writers".
    EXPECT_EQ(owned.size(), 9u);
    EXPECT_EQ(owned.size() + prices.size(), DictionnaryManager::instance->Categories().size());
    EXPECT_TRUE(std::ranges::is_sorted(owned));
    const auto isBefore = [](const auto& a, const auto& b) { return Locale::Compare(a, b) < 0; };
    // The new layout lists the locked themes by name in the locale's order, the standard one by
    // rising price.
    EXPECT_TRUE(GetParam() ? std::ranges::is_sorted(lockedNames, isBefore) : std::ranges::is_sorted(prices));
}

TEST_P(Themes, APurchaseIsPaidOnceAndStartsTheGame) {
    // 500 coins leave 340; 160 is the exact price and leaves 0.
    for (const int coins : {500, 160}) {
        record.coins = coins;
        PlayOnce([&](Player& player) {
            // Clears the purchase of the round before, whose theme would be owned already and
            // whose counters would add up.
            Prefs::DeleteAll();
            Launch(player);
            TapFirstLocked(player);
            player.Wait(0.5);
            // A second press that arrives before the board has loaded.
            Scenes::Find("Buy")->Get<Button>()->clicked.Subscribe(*MenuManager::instance,
                                                                  &MenuManager::BuyTheme);
            // This one tap asks for the purchase twice, yet 160 coins and one purchase may be
            // counted.
            player.TapButton("Buy");
            WaitForBoard(player);

            EXPECT_EQ(StaticData::Theme(), Category(8));
            EXPECT_EQ(SavedRecord().coins, coins - 160);
            EXPECT_THAT(SavedRecord().winPerTheme_Keys, testing::ElementsAre(Category(8)));
            EXPECT_EQ(Prefs::GetInt("Coins Spent"), 160);
            EXPECT_EQ(Prefs::GetInt("Purchase Count"), 1);
        });
    }
}

TEST_P(Themes, TooFewCoinsBuyNothing) {
    record.coins = 159;
    Player& player = StartInMenu();
    TapFirstLocked(player);
    player.WaitForText("Not enough coins");
    EXPECT_FALSE(player.FindButton("Buy"));

    // Called directly, as no button offers it: one coin short, the purchase must leave the whole
    // record unchanged.
    MenuManager::instance->BuyTheme();
    player.TapButton("Dismiss");
    player.TapButton("Back");
    EXPECT_EQ(StaticData::playerData, record);
}

GLIMMORA_ON_BOTH_LAYOUTS(Themes);

}  // namespace
}  // namespace glimmora
