/*
 * Works the debug options panel and the AdTest scene through their buttons, then looks for the
 * effect in the saved player, the preferences, the log and the outboxes of the simulated services.
 * Where a change must survive a restart, the test uses several RunOnce calls that share one set of
 * preferences. The panel's trigger depends on a preference read at start, so the helpers set it
 * before the game launches.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/prefs.h"
#include "playthrough/board_playthrough.h"
#include "playthrough/debug/tester.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

using Cheats = TesterPlaythrough;

void LaunchWithPanel(Tester& tester) {
    Prefs::SetInt("sr_debug_enabled", 1);
    tester.Launch();
}

// Taps the entries in the given order, and a name listed twice is pressed twice. The panel is
// closed again at the end, so the caller can go on with the game beneath it.
void Press(Tester& tester, std::initializer_list<const char*> entries) {
    tester.player.TapButton("OpenOptions");
    for (const char* entry : entries) tester.Tap(entry);
    tester.player.TapButton("Header/Close");
}

TEST_F(Cheats, TheConsoleOpensThePanelAndGivesItATriggerFromTheNextStart) {
    RunOnce([](Tester& tester) {
        tester.Launch();
        EXPECT_FALSE(tester.player.CanPress("OpenOptions"));
        tester.OpenConsole("Settings");
        // The switch opens the panel in this run already, as the next two taps need it. The
        // trigger that reopens it is there only after a restart, which the second run checks.
        tester.Tap("Start Debug Options Panel With App (need app restart)/Switch");
        tester.player.TapButton("Tabs/Options");
        tester.Tap("TriggerWin");
        EXPECT_TRUE(tester.log.Has("No grid is being played"));
    });
    RunOnce([](Tester& tester) {
        tester.Launch();
        Log::Error("Something broke");
        // The counter is read from the screen, so a frame has to run after the error is logged.
        tester.player.RunFrame();
        EXPECT_EQ(tester.player.TextOf("Errors/Count"), "1");
        tester.player.TapButton("OpenOptions");
        tester.Tap("Latest Errors");
        EXPECT_TRUE(tester.player.HasText("Something broke"));
    });
}

TEST_F(Cheats, GiveCoinsAndPerksAndEndTheGrid) {
    Tester tester(setup);
    LaunchWithPanel(tester);
    OpenQuest(tester.player, 12);
    Press(tester, {"AddCoins", "AddHint", "AddReveal", "AddReveal", "AddSimplify"});
    const PlayerData saved = SavedPlayer();
    EXPECT_EQ(std::tuple(saved.coins, saved.hints, saved.reveals, saved.simplify), std::tuple(350, 7, 8, 7));
    EXPECT_EQ(tester.player.TextOf("RevealButton"), "8");

    // The second win falls on a grid that is already won. The level must still go from 12 to 13
    // and not to 14.
    Press(tester, {"TriggerWin", "TriggerWin"});
    ASSERT_TRUE(tester.player.WaitUntil([&] { return tester.player.CanPress("Next"); }));
    EXPECT_EQ(SavedPlayer().level, 13);

    OpenGrid(tester.player, Mode::Daily, Difficulty::Easy);
    Press(tester, {"TriggerLoose"});
    EXPECT_TRUE(tester.player.WaitUntil([&] { return tester.player.CanPress("GiveUp"); }, 5));
}

TEST_F(Cheats, SetTheLevelAndTheLanguageWithinTheirRanges) {
    Tester tester(setup);
    LaunchWithPanel(tester);
    tester.player.TapButton("OpenOptions");
    // The level is held to its upper limit, so 99999 is saved as 1000. Further down, 8 followed by
    // one decrease gives 7, the key under which the hidden words are looked up; the 9 entered for
    // them ends as 3.
    tester.Enter("Level", "99999");
    EXPECT_EQ(SavedPlayer().level, 1000);
    tester.Enter("Level", "8");
    tester.Tap("Level/Decrease");
    tester.Enter("HiddenWordsInLevel", "9");
    tester.Tap("LanguageMode/Increase");
    tester.Enter("LanguageOverride", "15");
    tester.Tap("Reload");
    tester.player.TapButton("Header/Close");
    tester.player.Wait(2);

    EXPECT_EQ(DictionnaryManager::language, SystemLanguage::German);
    EXPECT_EQ(StaticData::playerData.level, 7);
    EXPECT_EQ(StaticData::levelProgression.numberHiddenWords.at(7), 3);
    EXPECT_TRUE(tester.player.HasText("SPIELEN"));
}

TEST_F(Cheats, AResetProfileStartsAfreshAndAFinishedTutorialStaysAway) {
    RunOnce([](Tester& tester) {
        LaunchWithPanel(tester);
        Press(tester, {"ResetProfile"});
    });
    // Tester::Launch is avoided here, since it would write a level 12 player and mark the tutorial
    // as done, hiding the reset. A fresh profile goes straight to the board.
    RunOnce([](Tester& tester) {
        Prefs::SetInt("sr_debug_enabled", 1);
        tester.player.WaitForScene("Board2");
        EXPECT_EQ(Prefs::GetInt("session"), 1);
        EXPECT_EQ(SavedPlayer().level, 1);
        Press(tester, {"FinishFtue"});
    });
    // No preference is set in this run, so reaching the menu shows that the finished tutorial was
    // saved by the run before.
    RunOnce([](Tester& tester) { tester.player.WaitForScene("Menu"); });
}

using AdTestScene = TesterPlaythrough;

TEST_F(AdTestScene, ItsButtonsReachTheSdk) {
    setup.scene = "AdTest";
    Tester tester(setup);
    tester.player.WaitForText("Remote config fetched in ");
    tester.Tap("Show Banner");
    tester.player.Wait(1);
    EXPECT_TRUE(NorvikSdk::NorvikBanner() && NorvikSdk::NorvikBanner()->IsBannerShown());

    tester.player.TapButton("Events");
    // Each end of a game raises the level by one, so the two presses account for the level of 2
    // checked below.
    for (const char* button : {"Game End Event", "Game End Event", "Coin Gained", "Set No Ads"})
        tester.Tap(button);
    EXPECT_EQ(NorvikSdk::GetCurrentLevel(), 2);
    EXPECT_EQ(tester.player.Outbox("analytics", "coin_gained").at(0)["parameters"]["coin_source"],
              "end_game");
    const Json event = tester.player.Outbox("attribution", "event").back();
    EXPECT_EQ(event["token"], "k4wqzn");
    EXPECT_TRUE(event["callback_parameters"].contains("coin_amount"));
    EXPECT_TRUE(NorvikSdk::Instance()->HasNoAds());
}

TEST_F(AdTestScene, OpenedAfterAFailedFetchItSaysWhyAndItsButtonsWork) {
    setup.scene = "AdTest";
    setup.services = R"({"remote_config": {"failure": "error"}})";
    Tester tester(setup);
    tester.player.WaitForText("Remote config fetch failed for reason => Refused");
    ASSERT_TRUE(tester.player.WaitUntil(NorvikSdk::IsRewardedAdReady));
    tester.Tap("Show Rewarded");
    tester.player.WatchAd();
    EXPECT_TRUE(tester.player.WaitUntil([&] { return tester.log.Has("callback with success => True"); }));
    tester.player.TapButton("Events");
    tester.Tap("Game End Event");
    // One press gives level 1, so the event is counted even though the remote configuration was
    // refused.
    EXPECT_EQ(Prefs::GetInt("debug_level_id"), 1);
}

}  // namespace

}  // namespace glimmora
