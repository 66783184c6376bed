/*
 * Plays the lucky wheel through its buttons and checks that each spin pays what stands under the
 * pointer. A typical case opens the wheel from the menu with the record of PlayerAt(12), spins,
 * and compares the saved record with the earlier one plus the prize read off the screen. Spin
 * counts live in Prefs, so a case can start with a used-up day by writing there. Cases that leave,
 * kill or restart the game run each part in a process of its own, and what passes between those
 * parts is the data folder.
 */
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/wheel/wheel_controller.h"
#include "playthrough/board_playthrough.h"
#include "puzzle/words/dictionnary_manager.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

// Looked up anew on each call instead of being kept, so it follows the scene that is loaded. Call
// it only while the wheel's scene is there.
WheelController& Wheel() {
    return *Ref(Scenes::FindComponent<WheelController>());
}

void OpenWheel(Player& player) {
    LaunchToMenu(player, PlayerAt(12));
    player.TapButton("OpenWheel");
    player.Wait(3);
}

/// `record` with the prize whose picture and amount stand under the pointer.
PlayerData WithPrizeAtPointer(PlayerData record, const WheelController::Wheel& wheel) {
    // Screen y grows upwards and the pointer is at the top of the wheel, so the winning piece is
    // the one whose icon has the greatest y. This holds only once the wheel has stopped.
    const PieceWheelObject* top = nullptr;
    const auto height = [](const PieceWheelObject* piece) {
        return piece->rewardIcon->Object().ScreenPosition().y;
    };
    for (const SceneObject* child : wheel.parent->Children()) {
        const auto* piece = child->Get<PieceWheelObject>();
        if (piece && (!top || height(piece) > height(top))) top = piece;
    }
    // The pointers lead into the by-value copy, so the caller's record stays as it was. A sprite
    // outside these four makes at() throw, and so does std::stoi for an amount that does not begin
    // with a number; either ends the case.
    const std::map<std::string, int*> counts{{"coin", &record.coins},
                                             {"perk_hint", &record.hints},
                                             {"perk_reveal", &record.reveals},
                                             {"perk_simplify", &record.simplify}};
    *counts.at(top->rewardIcon->sprite.Name()) += std::stoi(top->rewardAmount->text);
    return record;
}

// The record is read before the tap because the prize is saved with the spin and not with the
// claim. Tapping "Collect" waits until that button is pressable and at rest, which also waits out
// the spin, so the pointer is read from a wheel that stands still.
void SpinAndCollect(Player& player, std::string_view button) {
    const PlayerData before = SavedPlayer();
    player.TapButton(button);
    player.TapButton("Collect");
    const bool isPremium = button == "PremiumSpin";
    EXPECT_EQ(SavedPlayer(),
              WithPrizeAtPointer(before, isPremium ? Wheel().premiumWheel : Wheel().normalWheel));
}

using LuckyWheel = Playthrough;

TEST_F(LuckyWheel, EveryPiecePaysWhatThePointerShows) {
    // Eight spins, one for each winner below, so the last one must leave the free button dead.
    setup.services = R"({"remote_config": {"values": {"free_spin_per_day": 8}}})";
    Player& player = Start();
    OpenWheel(player);
    for (const std::size_t winner : {3u, 0u, 7u, 1u, 6u, 2u, 5u, 4u}) {
        // Only the winner keeps a positive chance, which settles the draw although the chances do
        // not add up to 1. They are set again before each spin, as the winner changes.
        for (PieceFeatures& piece : Wheel().PiecesOfWheel) piece.rewardChance = -1;
        Wheel().PiecesOfWheel.at(winner).rewardChance = 0.5f;
        SpinAndCollect(player, "FreeSpin");
    }
    const PlayerData gained = SavedPlayer();
    // The whole balance, 725, and not the gain. Fixed numbers catch a wrong amount that the wheel
    // would both show and pay, which SpinAndCollect cannot see.
    EXPECT_EQ(gained.coins, 300 + 250 + 25 + 100 + 50);
    EXPECT_EQ(player.TextOf("LuckyWheel/SafeArea/Coins"), std::to_string(gained.coins));
    EXPECT_FALSE(player.CanPress("FreeSpin"));
}

TEST_F(LuckyWheel, SpinsComeBackADayAfterTheLastFreeOne) {
    PlayOnce([](Player& player) {
        OpenWheel(player);
        SpinAndCollect(player, "FreeSpin");
        // The fragment stops after the tens of seconds, so it matches 23:59:50 to 23:59:59 and
        // leaves the steps since the spin up to ten seconds.
        EXPECT_TRUE(player.HasText("Free spin in 23:59:5"));
        // Emptied behind the controller's back: one frame must be enough for the button to follow
        // the stored count.
        Prefs::SetInt("rewarded_spin", 0);
        player.RunFrame();
        EXPECT_FALSE(player.CanPress("RewardedSpin"));
        player.Back();
        player.RunFrame();
        EXPECT_THAT(player.TextOf("OpenWheel/Countdown"), testing::StartsWith("23:59:5"));
        EXPECT_TRUE(player.CanPress("OpenWheel"));
    });
    PlayOnce([](Player& player) {
        OpenWheel(player);
        // Leaves about ten seconds of the day that began with the spin of the first run. The next
        // frame is still before its end, and the 15 seconds after that cross it with the wheel
        // open.
        Clock::SetWallClock(Clock::UtcNow() + std::chrono::hours(24) - std::chrono::seconds(10));
        player.RunFrame();
        EXPECT_FALSE(player.CanPress("FreeSpin"));
        player.Wait(15);
        EXPECT_EQ(player.TextOf("FreeSpin/Left"), "1");
        // The first run left 0 here, so 3 shows that the new day refills the rewarded spins as
        // well.
        EXPECT_EQ(Prefs::GetInt("rewarded_spin"), 3);
        SpinAndCollect(player, "FreeSpin");
    });
}

TEST_F(LuckyWheel, OnlyAnAdWatchedToItsEndGivesASpin) {
    Player& player = Start();
    // Uses up the one free spin of the day, so a prize can only come from an ad.
    Prefs::SetInt("used_free_spins_today", 1);
    OpenWheel(player);
    // A failed ASSERT leaves only this lambda. The case then goes on to the ad, whose missing
    // button makes the next step throw.
    const auto startAd = [&] {
        ASSERT_TRUE(player.WaitUntil(NorvikSdk::IsRewardedAdReady));
        player.TapButton("RewardedSpin");
    };
    startAd();
    player.SkipAd();
    // As long as TextsFitInEveryLanguage gives a spin to reach its prize, so a spin started by
    // mistake would have shown "Collect" by now.
    player.Wait(7);
    EXPECT_EQ(player.TextOf("RewardedSpin/Left"), "3");
    EXPECT_FALSE(player.FindButton("Collect"));

    startAd();
    player.WatchAd();
    player.TapButton("Prize/Collect");
    EXPECT_EQ(SavedPlayer(), WithPrizeAtPointer(PlayerAt(12), Wheel().normalWheel));
    // The skipped ad left the count at 3 and the watched one took a single spin: 3 - 1 = 2.
    EXPECT_EQ(Prefs::GetInt("rewarded_spin"), 2);
}

TEST_F(LuckyWheel, AnAdEndingAfterTheSpinsRanOutGivesNone) {
    Player& player = Start();
    Prefs::SetInt("used_free_spins_today", 1);
    OpenWheel(player);
    ASSERT_TRUE(player.WaitUntil(NorvikSdk::IsRewardedAdReady));
    player.TapButton("RewardedSpin");
    // The press was accepted while spins were left; the count drops to 0 while the ad is showing.
    // It must be looked at again when the ad ends, or it would go on to -1 and pay a prize.
    Prefs::SetInt("rewarded_spin", 0);
    player.WatchAd();
    player.Wait(7);
    EXPECT_FALSE(player.FindButton("Collect"));
    EXPECT_EQ(Prefs::GetInt("rewarded_spin"), 0);
    EXPECT_EQ(SavedPlayer(), PlayerAt(12));
}

TEST_F(LuckyWheel, FurtherPressesSpendAndPayNothing) {
    // Three spins, so that an extra one would not be stopped merely by an empty count.
    setup.services = R"({"remote_config": {"values": {"free_spin_per_day": 3}}})";
    Player& player = Start();
    OpenWheel(player);
    // Calls the controller directly, whether or not the screen offers the buttons, so its own
    // guards have to hold. The back key must not close the wheel either.
    const auto pressEverything = [&] {
        Wheel().TurnWheelFreeSpin();
        Wheel().TurnWheelRewarded();
        Wheel().ShowPremiumWheel();
        Wheel().TurnPremiumWheel();
        player.Back();
    };
    player.TapButton("FreeSpin");
    pressEverything();
    // Too early, as the wheel is still turning: it must neither pay nor use up the real claim that
    // follows.
    Wheel().ClaimReward();
    player.WaitForText("YOU WON!");
    pressEverything();
    // Paid with the spin, though the counter waits for the claim.
    const PlayerData paid = WithPrizeAtPointer(PlayerAt(12), Wheel().normalWheel);
    EXPECT_EQ(SavedPlayer(), paid);
    EXPECT_EQ(player.TextOf("LuckyWheel/SafeArea/Coins"), std::to_string(PlayerAt(12).coins));
    player.TapButton("Claim");
    // A second claim of the same prize, which must not add to the record or the counter.
    Wheel().ClaimReward();

    EXPECT_EQ(Prefs::GetInt("used_free_spins_today"), 1);
    EXPECT_EQ(SavedPlayer(), paid);
    EXPECT_EQ(player.TextOf("LuckyWheel/SafeArea/Coins"), std::to_string(paid.coins));
}

TEST_F(LuckyWheel, LeavingTheGameDuringASpinKeepsThePrize) {
    PlayOnce([](Player& player) {
        OpenWheel(player);
        player.TapButton("FreeSpin");
        // Ends the run in the middle of the spin; the player is then destroyed in the normal way,
        // unlike in the case below.
        player.Wait(2);
    });
    // The winner is left to chance here, so all that can be asked is that the record has changed.
    PlayOnce([](Player&) { EXPECT_NE(SavedPlayer(), PlayerAt(12)); });
}

TEST_F(LuckyWheel, AKillDuringASpinLeavesItsPrizePaidOnce) {
    struct Case {
        std::string_view button;
        std::size_t winner;
        PlayerData paid;
        std::string_view spinsKey;
        int spinsAfter;
    };
    // The expected records are written out by hand, because the run is killed before the pointer
    // shows a prize to read.
    PlayerData withCoins = PlayerAt(12);
    withCoins.coins += 250;
    PlayerData withHints = PlayerAt(12);
    withHints.hints += 3;
    for (const Case& spin : {Case{"FreeSpin", 0, withCoins, "used_free_spins_today", 1},
                             Case{"RewardedSpin", 5, withHints, "rewarded_spin", 2}}) {
        SCOPED_TRACE(spin.button);
        // A folder for each spin, or the second would start with the record and the counters that
        // the first one saved.
        const TempFolder data;
        setup.dataDir = data.Path();
        const bool isRewarded = spin.button == "RewardedSpin";
        PlayUntilKilled([&](Player& player) {
            if (isRewarded) Prefs::SetInt("used_free_spins_today", 1);
            OpenWheel(player);
            for (PieceFeatures& piece : Wheel().PiecesOfWheel) piece.rewardChance = 0;
            Wheel().PiecesOfWheel.at(spin.winner).rewardChance = 1;
            ASSERT_TRUE(!isRewarded || player.WaitUntil(NorvikSdk::IsRewardedAdReady));
            player.TapButton(spin.button);
            if (isRewarded) player.WatchAd();
            player.Wait(2);
            // These two prove that the kill falls inside the spin: the wheel cannot be closed, and
            // the prize is not yet on offer.
            ASSERT_FALSE(player.CanPress("CloseWheel"));
            ASSERT_FALSE(player.FindButton("Collect"));
        });
        // Checked twice: right after the restart, and in one more run after the wheel has been
        // opened again. A prize paid anew at launch or on opening the wheel would show in one of
        // them.
        const auto expectPaidOnce = [&](Player&) {
            EXPECT_EQ(SavedPlayer(), spin.paid);
            EXPECT_EQ(Prefs::GetInt(spin.spinsKey), spin.spinsAfter);
        };
        PlayOnce([&](Player& player) {
            expectPaidOnce(player);
            ASSERT_TRUE(player.WaitUntil([] { return Scenes::ActiveName() == "Menu"; }));
            player.TapButton("OpenWheel");
            player.Wait(3);
            EXPECT_FALSE(player.FindButton("Collect"));
        });
        PlayOnce(expectPaidOnce);
    }
}

TEST_F(LuckyWheel, PremiumWheelIsOutOfReachAndPaysTenfold) {
    Player& player = Start();
    OpenWheel(player);
    EXPECT_FALSE(player.FindButton("GoToPremium"));
    // The button is hidden in play, so the case shows it by hand to get to the premium wheel.
    Wheel().goToPremiumButton->Object().SetActive(true);
    player.TapButton("GoToPremium");
    // Ten times the 250 coins of a piece on the normal wheel.
    player.WaitForText("2500");
    SpinAndCollect(player, "PremiumSpin");
    player.TapButton("BackToStandard");
    SpinAndCollect(player, "FreeSpin");
}

TEST_F(LuckyWheel, WithoutRemoteParametersThereAreNoSpins) {
    Player& player = Start();
    LaunchToMenu(player, PlayerAt(12));
    // Taken away between the launch and the opening of the wheel, which is why OpenWheel, doing
    // both at once, is not used here.
    NorvikSdk::SetRemoteConfigData(nullptr);
    player.TapButton("OpenWheel");
    player.Wait(3);
    EXPECT_EQ(player.TextOf("RewardedSpin/Left"), "0");
    EXPECT_FALSE(player.CanPress("FreeSpin") || player.CanPress("RewardedSpin"));
}

TEST_F(LuckyWheel, UnreadableEndOfThePeriodDoesNotLockTheWheelForGood) {
    // The second, but for its length, would read as an end years away.
    const std::string padded = "1/1/" + std::string(1 << 20, '0') + "2099 1:05:09 PM";
    for (const std::string& end : {std::string("soon"), padded}) {
        PlayOnce([&](Player& player) {
            // With the free spin used, the wheel has to turn to the stored end of the period. Both
            // values are set again in each run, since the folder is shared.
            Prefs::SetInt("used_free_spins_today", 1);
            Prefs::SetString("time_luckywheel", end);
            OpenWheel(player);
            // An unreadable end gives way to a full day from now. The message shows the length
            // alone, because the padded text is over a million characters long.
            EXPECT_TRUE(player.HasText("Free spin in 23:59:5")) << end.size();
            EXPECT_EQ(log.Lines(R"(The stored "time_luckywheel" cannot be read as a date)").size(), 1U);
        });
    }
}

TEST_F(LuckyWheel, TextsFitInEveryLanguage) {
    for (const auto& country : DictionnaryManager::AvailableCountries()) {
        setup.language = LanguageCode(country.language);
        PlayOnce([&](Player& player) {
            // All languages share one data folder; without this, the free spin used in the first
            // would leave the button dead in the next.
            Prefs::DeleteAll();
            OpenWheel(player);
            player.ExpectTextsFit();
            Wheel().ShowPremiumWheel();
            player.Wait(3);
            player.ExpectTextsFit();
            Wheel().HidePremiumWheel();
            player.TapButton("FreeSpin");
            player.Wait(7);
            // A spin shows one kind of prize, so the other texts are put in its place one after
            // another.
            for (const char* kind : {"coins", "hints", "reveal", "simplify"}) {
                Wheel().lseReward->SetEntry({"Dictionary", kind});
                player.ExpectTextsFit();
            }
            EXPECT_FALSE(log.Has("has no entry"));
        });
    }
}

}  // namespace
}  // namespace glimmora
