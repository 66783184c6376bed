/*
 * Checks what the menu's buttons lead to: quest and infinite boards, the quit dialog, the settings
 * and the designs. A test prepares `record` or the resources where it needs to, starts a run, taps
 * its way and compares the game's state or its stored preferences. Boards are left through
 * `LeaveBoard`, which ends in the menu again.
 */
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/resources.h"
#include "meta/menu/menu_manager.h"
#include "playthrough/menu/menu_playthrough.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

using Menu = MenuPlaythrough;

TEST_P(Menu, QuestStartsAtTheSavedLevel) {
    Player& player = StartInMenu();
    player.WaitForText("Level 12");
    player.TapButton("Play");
    WaitForBoard(player);
    EXPECT_EQ(StaticData::mode, Mode::Quest);
    EXPECT_EQ(StaticData::Level(), 12);

    LeaveBoard(player);
    // Giving up the grid leaves the saved level as it was.
    player.WaitForText("Level 12");
}

TEST_P(Menu, InfiniteStartsTheGridThatItsButtonNames) {
    Player& player = StartInMenu();
    player.TapButton("Infinite");
    // The hard button reads "12x12" on the new layout and "11x12" on the standard one, and the
    // board must match it.
    const int hardColumns = GetParam() ? 12 : 11;
    player.WaitForText("8x8");
    player.WaitForText(std::to_string(hardColumns) + "x12");
    player.TapButton("Hard");
    WaitForBoard(player);
    player.Wait(0.1);
    EXPECT_EQ(StaticData::mode, Mode::Free);
    EXPECT_EQ(AGameManager::Instance->_X, hardColumns);
    EXPECT_EQ(AGameManager::Instance->_Y, 12);

    LeaveBoard(player);
    player.TapButton("Infinite");
}

TEST_P(Menu, BackClosesTheInfinitePanelAndThenOffersToQuit) {
    Player& player = StartInMenu();
    player.TapButton("Infinite");
    player.Wait(0.5);
    player.Back();
    player.Wait(0.5);
    EXPECT_TRUE(player.CanPress("Play"));

    // The panel is gone now, so this Back brings up the quit dialog.
    player.Back();
    player.TapButton("Cancel");
    player.Wait(0.5);
    EXPECT_FALSE(player.HasQuit());
    player.Back();
    player.TapButton("Confirm");
    EXPECT_TRUE(player.HasQuit());
}

TEST_P(Menu, SettingsSwitchMusicAndSound) {
    Player& player = StartInMenu();
    player.TapButton("OpenSettings");
    player.TapButton("Music");
    // The keys mark what is off: the first tap stores "nomusic", and the second one removes it.
    EXPECT_TRUE(Prefs::Has("nomusic"));
    EXPECT_FALSE(Prefs::Has("nosound"));
    player.TapButton("Sound");
    player.TapButton("Music");
    EXPECT_FALSE(Prefs::Has("nomusic"));
    EXPECT_TRUE(Prefs::Has("nosound"));
    EXPECT_FALSE(player.FindButton("Privacy")) << "No host is set.";

    player.TapButton("Close");
    player.Wait(0.5);
    EXPECT_TRUE(player.CanPress("Play"));
}

TEST_P(Menu, ThePrivacyPageIsOfferedOnceItHasAHost) {
    const TempFolder resources;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root())) {
        const auto name = entry.path().filename();
        // The folder gets links to the real resources except this one, which is written below with
        // a host, so the real file stays untouched.
        if (name != "studio.json") std::filesystem::create_symlink(entry, resources.Path() / name);
    }
    Files::Replace(resources.Path() / "studio.json", R"({"privacy_host": "studio.example"})");
    Resources::SetRoot(resources.Path());

    Player& player = StartInMenu();
    player.TapButton("OpenSettings");
    player.TapButton("Privacy");
    EXPECT_TRUE(log.Has("Opening https://studio.example/privacy.php"));
}

TEST_P(Menu, ADesignChosenOnTheBoardFollowsToTheMenu) {
    Player& player = StartInMenu();
    player.TapButton("Play");
    if (GetParam()) player.TapButton("SettingsButton");
    player.TapButton("DesignButton");
    player.TapButton("Design1/Choose");
    player.Wait(3);
    // An open panel blocks the highlighting that `LeaveBoard` waits for, so it is closed first.
    EXPECT_FALSE(AGameManager::Instance->canHighLightWords());
    player.TapButton("Close");

    LeaveBoard(player);
    player.Wait(0.1);
    EXPECT_EQ(MenuManager::instance->blueBG->sprite.Name(), "1");
}

TEST_P(Menu, AnEarnedDesignIsChosenAndFoundAfterARestart) {
    // Level 20 is the next one to play, not a completed one, so Design2 still asks for it while
    // Design1 can be chosen.
    record.level = 20;
    PlayOnce([&](Player& player) {
        Prefs::SetInt("notifybg", 1);
        Launch(player);
        player.Wait(2);
        EXPECT_TRUE(player.Locate("OpenDesigns/Dot"));
        player.TapButton("OpenDesigns");
        player.TapButton("Design1/Choose");
        EXPECT_FALSE(player.Locate("OpenDesigns/Dot"));
        EXPECT_EQ(player.TextOf("Design2"), "Complete level 20");

        // A tap on the locked design must leave the chosen one in place.
        player.Tap(player.Locate("Design2").value());
        EXPECT_EQ(MenuManager::instance->blueBG->sprite.Name(), "1");
    });
    // Nothing is stored here: the record, the finished tutorial and the design come from the first
    // run.
    PlayOnce([&](Player& player) {
        WaitForMenu(player);
        player.TapButton("OpenDesigns");
        player.Wait(0.5);
        EXPECT_EQ(MenuManager::instance->blueBG->sprite.Name(), "1");
        EXPECT_TRUE(player.Locate("Design1/Choose/Content/Selected"));
        EXPECT_FALSE(player.Locate("Design0/Choose/Content/Selected"));
    });
}

GLIMMORA_ON_BOTH_LAYOUTS(Menu);

}  // namespace
}  // namespace glimmora
