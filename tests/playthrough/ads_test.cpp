/*
 * Plays through the rewarded, interstitial and banner placements and checks what the player is
 * paid and what the analytics and attribution services are told. `StartWith` brings a player to
 * the menu under one ad setup, `PlayEveryPlacement` walks a fixed route from there through a board
 * to the wheel, and `ReportedPlacements` reads the impressions back. The order of that route
 * matters, since the placement names are compared as a sequence. Other tests cover rewards that
 * arrive late and input while an ad is showing.
 */
#include <nlohmann/json.hpp>

#include "clients/local/local_screens.h"
#include "engine/platform/prefs.h"
#include "meta/launch/glim_scene_loader.h"
#include "meta/perks/perk_offer.h"
#include "playthrough/board_playthrough.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "sdk/norvik_sdk.h"
#include "support/ad_setups.h"

namespace glimmora {
namespace {

// Goes into the remote configuration and is also the time the route waits before its interstitial.
constexpr int kCapping = 40;
constexpr int kMultiplier = 3;

class AdsPlaythrough : public Playthrough {
protected:
    /// A returning player with no perks, in the menu.
    Player& StartWith(const AdSetup& ads) {
        // The ad setup's values are pasted between the braces of `values` and followed by a comma,
        // so they have to be bare key and value pairs and cannot be empty. The text must be set
        // before `Start`.
        setup.services = fmt::format(
            R"({{"consent": {{"required": false}}, "remote_config": {{"values": {{{}, "capping": {},
                "show_interstitial": true, "interstitial_first_session": true, "ad_delay_first_session": 0}}}}}})",
            ads.RemoteValues(), kCapping);
        Player& player = Start();
        Prefs::SetString("playerdata", PlayerData{.level = 12}.ToJson());
        Prefs::SetInt("Tutorial_ftue", 1);
        Prefs::SetInt("hasrated", 1);
        player.WaitForScene(MenuScene());
        player.Wait(2);
        return player;
    }

    // Depends on the layout in `setup`, so a test has to choose that before it calls `StartWith`.
    std::string MenuScene() const { return setup.newLayout ? "MenuNewDA" : "Menu"; }
};

/// Skips the ad behind `button` and then watches it.
void ExpectPaysOnlyWhenWatched(Player& player, std::string_view button, const PlayerData& paid) {
    SCOPED_TRACE(button);
    // The whole player record is compared, so a payment into a wrong field fails as well. The same
    // button is used twice, which means that a skipped ad must leave the offer standing.
    const PlayerData before = SavedPlayer();
    player.TapButton(button);
    player.SkipAd();
    player.Wait(1);
    EXPECT_EQ(SavedPlayer(), before);

    player.TapButton(button);
    player.WatchAd();
    player.Wait(2);
    EXPECT_EQ(SavedPlayer(), paid);
}

/// The placements of the full-screen ads, in order, after checking that both services were told the same.
std::vector<std::string> ReportedPlacements(const Player& player) {
    const Json analytics = player.Outbox("analytics", "ad_impression");
    const Json attribution = player.Outbox("attribution", "ad_revenue");
    EXPECT_EQ(analytics.size(), attribution.size());
    std::vector<std::string> placements;
    // Entries are paired by position. Where attribution has fewer, `at` throws instead of reading
    // past its end.
    for (std::size_t i = 0; i < analytics.size(); ++i) {
        const Json& impression = analytics[i]["parameters"];
        EXPECT_EQ(impression["ad_unit_name"], attribution.at(i)["unit"]);
        EXPECT_EQ(impression["placement"], attribution.at(i)["placement"]);
        EXPECT_NEAR(impression["value"], attribution.at(i)["revenue"], 1e-8);
        if (impression["ad_format"] != "BANNER") placements.push_back(impression["placement"]);
    }
    // Banners were left out of the result, so it is shorter only if at least one was reported.
    EXPECT_LT(placements.size(), analytics.size()) << "No banner was reported";
    return placements;
}

/// From the menu: each perk's ad and the multiplier, an interstitial, and a rewarded spin.
void PlayEveryPlacement(Player& player) {
    EXPECT_EQ(player.TextOf("Banner/Mark"), "Test ad");
    player.TapButton("Play");
    WaitForNewBoard(player);
    EXPECT_FALSE(player.SeesAd());
    EXPECT_EQ(player.TextOf("Banner/Mark"), "Test ad");

    for (const auto& [perk, button] :
         {std::pair{Perk::Hint, "HintButton"}, std::pair{Perk::Reveal, "RevealButton"},
          std::pair{Perk::Simplify, "SimplifyButton"}}) {
        PlayerData paid = StaticData::playerData;
        // Set and not added, because the player came without perks and the reward is the whole
        // count afterwards.
        paid.Count(perk) = PerkOffer::Of(perk).amountRewarded;
        player.TapButton(button);
        ExpectPaysOnlyWhenWatched(player, "Watch", paid);
    }

    WordSeeker(player).FindAll();
    player.Wait(5);
    PlayerData multiplied = SavedPlayer();
    // Multiplying the whole balance is right only because the player came without coins, so all of
    // them are from this win.
    multiplied.coins *= kMultiplier;
    ExpectPaysOnlyWhenWatched(player, "Reward", multiplied);

    // Lets the capping time run out after the last rewarded ad, so that the interstitial behind
    // Next is due.
    player.Wait(kCapping);
    player.TapButton("Next");
    player.SkipAd();
    GlimSceneLoader::LoadMenu();

    player.TapButton("OpenWheel");
    player.TapButton("FreeSpin");
    player.TapButton("Claim");
    // Taken after the free spin's prize is claimed, so only the rewarded spin can still change it.
    const PlayerData beforeSpin = SavedPlayer();
    player.TapButton("RewardedSpin");
    player.SkipAd();
    // Long enough for a wheel that had wrongly started to finish and offer its prize.
    player.Wait(10);
    EXPECT_FALSE(player.FindButton("Claim"));
    EXPECT_EQ(SavedPlayer(), beforeSpin);
    player.TapButton("RewardedSpin");
    player.WatchAd();
    player.TapButton("Claim");
    EXPECT_NE(SavedPlayer(), beforeSpin);
    EXPECT_EQ(Prefs::GetInt("rewarded_spin"), 2);
}

class EveryNetwork : public AdsPlaythrough, public testing::WithParamInterface<AdSetup> {};
INSTANTIATE_TEST_SUITE_P(Ads, EveryNetwork, testing::ValuesIn(kAdSetups), testing::PrintToStringParamName());

TEST_P(EveryNetwork, ShowsEveryPlacementPaysOnceAndReportsOnce) {
    Player& player = StartWith(GetParam());
    PlayEveryPlacement(player);
    // Setups with floors but without AdMob report the interstitial with an empty placement.
    const bool dualTrack = GetParam().floors && !GetParam().adMob;
    // A skipped ad is an impression too, so each rewarded placement appears twice: five pairs and
    // one interstitial make eleven entries.
    EXPECT_THAT(ReportedPlacements(player),
                testing::ElementsAre("hints_perk", "hints_perk", "reveal_perk", "reveal_perk",
                                     "simplify_perk", "simplify_perk", "coins_rv", "coins_rv",
                                     dualTrack ? "" : "next_level", "luckywheel_rv", "luckywheel_rv"));
}

TEST_F(AdsPlaythrough, TheNewLayoutPaysTheSameWayUnderItsOwnPlacements) {
    setup.newLayout = true;
    Player& player = StartWith(kMax);
    PlayEveryPlacement(player);
    // Reveal and simplify share one placement here, hence four equal entries in a row.
    EXPECT_THAT(ReportedPlacements(player),
                testing::ElementsAre("watch_hint_rv", "watch_hint_rv", "watch_perk_rv", "watch_perk_rv",
                                     "watch_perk_rv", "watch_perk_rv", "coins_rv", "coins_rv", "next_level",
                                     "luckywheel_rv", "luckywheel_rv"));
}

class AdsOnEachLayout : public AdsPlaythrough, public testing::WithParamInterface<ArtLayout> {
protected:
    AdsOnEachLayout() { setup.newLayout = GetParam() == ArtLayout::New; }
};
INSTANTIATE_ON_BOTH_LAYOUTS(AdsOnEachLayout);

TEST_P(AdsOnEachLayout, ARewardThatArrivesAfterItsBoardIsGoneIsCreditedAndSaved) {
    Player& player = StartWith(kAdMob);
    OpenQuest(player, 12);
    const int hints = PerkOffer::Of(Perk::Hint).amountRewarded;
    player.TapButton("HintButton");
    player.TapButton("Watch");
    // The board goes away while its ad is still open, so the reward arrives with no board to
    // receive it.
    GlimSceneLoader::LoadMenu();
    player.WaitForScene(MenuScene());
    player.WatchAd();
    EXPECT_EQ(SavedPlayer().hints, hints);

    OpenQuest(player, 12);
    WordSeeker(player).FindAll();
    player.TapButton("Reward");
    // Read while the ad is open: the win is already paid, the multiplier is not.
    const int won = SavedPlayer().coins;
    GlimSceneLoader::LoadMenu();
    player.WaitForScene(MenuScene());
    player.WatchAd();
    EXPECT_EQ(SavedPlayer().coins, won * kMultiplier);
}

TEST_P(AdsOnEachLayout, AFullScreenAdTakesAllInputAndStopsTheDailyCountdown) {
    Player& player = StartWith(kMax);
    OpenGrid(player, Mode::Daily, Difficulty::Easy);
    WordSeeker seeker(player);
    // Located before the ad covers the board, and used again afterwards to show that the stroke
    // itself was good.
    const WordSeeker::Stroke stroke = *seeker.Locate(seeker.ListedWords().front());
    int found = 0;
    AGameManager::WordFound.Subscribe(Owner::WholeRun(), [&found](const auto&...) { ++found; });
    // Matches the clock while it shows 1:20 to 1:29. The text is copied, so it keeps the value
    // from before the ad.
    const auto timeLeft = player.FindText("1:2").value().text->plain;

    ASSERT_TRUE(NorvikSdk::ShowInterstitial("retry_level", true));
    player.Back();
    player.Drag(stroke.from, stroke.to);
    EXPECT_FALSE(player.CanPress("Back"));
    // Longer than the daily puzzle lasts, so a countdown that ran on under the ad would have ended
    // it.
    player.Wait(120);
    player.ExpectTextsFit();
    ASSERT_TRUE(player.SeesAd());

    player.Back();
    EXPECT_FALSE(player.SeesAd());
    EXPECT_TRUE(player.HasText(timeLeft));
    player.Wait(1.5);
    EXPECT_FALSE(player.HasText(timeLeft));
    // A Confirm button would mean that one of the back presses had reached the board and opened
    // its leave dialog.
    EXPECT_FALSE(player.FindButton("Confirm"));
    EXPECT_EQ(found, 0);
    player.Drag(stroke.from, stroke.to);
    EXPECT_EQ(found, 1);
}

TEST_F(AdsPlaythrough, TheBackKeyThatClosesAnAdLeavesTheScreenUnderItOpen) {
    Player& player = StartWith(kMax);
    const auto closeAnAdWithTheKey = [&player] {
        ASSERT_TRUE(NorvikSdk::ShowInterstitial("next_level", true));
        // This press comes too early to close the ad; the one two seconds later does. Neither may
        // reach the screen below.
        player.Back();
        player.Wait(2);
        player.Back();
        player.Wait(1);
        EXPECT_FALSE(player.SeesAd());
    };
    closeAnAdWithTheKey();
    EXPECT_TRUE(player.CanPress("OpenWheel"));
    player.TapButton("OpenWheel");
    player.Wait(2);
    closeAnAdWithTheKey();
    EXPECT_TRUE(player.CanPress("FreeSpin"));

    bool reviewClosed = false;
    // The review screen closes on the back key as well, so it would show at once if the ad let a
    // press through.
    LocalScreens::showStoreReview([&reviewClosed] { reviewClosed = true; });
    closeAnAdWithTheKey();
    EXPECT_FALSE(reviewClosed);
    player.Back();
    EXPECT_TRUE(reviewClosed);
}

}  // namespace
}  // namespace glimmora
