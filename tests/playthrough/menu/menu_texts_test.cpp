/*
 * Opens the menu's panels, its quit dialog and its theme list in each available language, and
 * checks that the texts fit. Every language gets a run of its own with the same record and daily
 * puzzle. Three tests repeat the tour at different screen sizes, on both layouts.
 */
#include "engine/platform/display.h"
#include "engine/platform/prefs.h"
#include "meta/menu/menu_manager.h"
#include "playthrough/menu/menu_playthrough.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

class MenuTextsFit : public MenuPlaythrough {
protected:
    void VisitEveryScreenInEveryLanguage(IVec2 screen) {
        setup.screen = screen;
        // 200 coins cover the 160 that the theme at index 8 costs, so the tour can show an
        // affordable purchase.
        record = {.level = 30, .coins = 200};
        for (const auto& country : DictionnaryManager::AvailableCountries()) {
            setup.language = LanguageCode(country.language);
            PlayOnce([&](Player& player) {
                Prefs::SetString("dailypuzzledata",
                                 DailyPuzzleData{"03012026", {65, 0, 0}, "monuments"}.ToJson());
                Launch(player);
                // A failure here leaves only the lambda, and the loop goes on with the next
                // country.
                ASSERT_EQ(DictionnaryManager::language, country.language);
                VisitEveryScreen(player);
            });
        }
    }

private:
    static void Look(Player& player) {
        player.Wait(0.4);
        player.ExpectTextsFit();
    }

    static void VisitEveryScreen(Player& player) {
        for (const char* entry : {"OpenDesigns", "OpenDaily", "Infinite", "OpenSettings"}) {
            player.TapButton(entry);
            Look(player);
            player.TapButton("Close");
        }
        // With no panel open, Back brings up the quit dialog, and Cancel keeps the run going.
        player.Back();
        Look(player);
        player.TapButton("Cancel");

        player.TapButton("Themes");
        // At 1080x1920 each drag runs from (540, 1536) up to (540, 576), half a screen.
        const Vec2 foot = Display::Size() * Vec2(0.5f, 0.8f);
        for (int page = 0; page < 4; ++page) {
            Look(player);
            player.Drag(foot, foot - Vec2(0, Display::Size().y / 2));
        }
        // The one that the coins pay for, and one that they do not.
        for (const int index : {8, 20}) {
            // Called directly, so the tile need not be in view after the drags.
            MenuManager::instance->ClickOnThemePack(DictionnaryManager::instance->Categories().at(index),
                                                    index);
            Look(player);
            player.TapButton("Close");
            player.Wait(0.3);
        }
    }
};

TEST_P(MenuTextsFit, OnAPhone) {
    VisitEveryScreenInEveryLanguage({1080, 1920});
}

TEST_P(MenuTextsFit, OnATallPhone) {
    VisitEveryScreenInEveryLanguage({1080, 2400});
}

TEST_P(MenuTextsFit, OnATablet) {
    VisitEveryScreenInEveryLanguage({1536, 2048});
}

GLIMMORA_ON_BOTH_LAYOUTS(MenuTextsFit);

}  // namespace
}  // namespace glimmora
