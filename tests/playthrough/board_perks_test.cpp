/*
 * Drives the game through a scripted player and checks what the hint, reveal and simplify perks do
 * to the grid, to their stock and to the coins. A test starts from a chosen player record, opens a
 * board, presses buttons by name, and uses a WordSeeker to read and solve the grid. Outcomes are
 * read from the open board, from the live record in StaticData and from the stored record of
 * SavedPlayer, so a change that never reaches storage is noticed. The last test runs on the plain
 * Playthrough fixture, without the layout parameter.
 */
#include <nlohmann/json.hpp>

#include "board/game_manager.h"
#include "engine/platform/prefs.h"
#include "meta/analytics/analytics.h"
#include "playthrough/board_playthrough.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

using testing::SizeIs;

using BoardPerks = BoardPlaythrough;
// The alias gives these tests a suite name of their own on the shared fixture. Each TEST_P then
// runs twice, with the suffix Standard or New.
INSTANTIATE_ON_BOTH_LAYOUTS(BoardPerks);

const std::array<std::pair<Perk, std::string>, 3> kPerkButtons{
    {{Perk::Hint, "HintButton"}, {Perk::Reveal, "RevealButton"}, {Perk::Simplify, "SimplifyButton"}}};

TEST_P(BoardPerks, MarkersLieOnAListedWordEitherWayUpUntilItIsFound) {
    Player& player = LaunchQuest(PlayerAt(9));
    WordSeeker seeker(player);
    for (const std::string perk : {"Hint", "Reveal", "Reveal", "Hint"}) {
        SCOPED_TRACE(perk);
        player.TapButton(perk + "Button");
        // The marker is drawn in one orientation and read in the other.
        player.TapButton("RotateButton");
        seeker.WaitUntilReady();

        // Entries stay in hintedWords after their word is found, so the one sought is the first
        // whose value is still set.
        const auto marked =
            std::ranges::find_if(OpenBoard().hintedWords, [](auto& entry) { return !!entry.second; });
        ASSERT_NE(marked, OpenBoard().hintedWords.end());
        // The position has to be read before Find, because finding the word takes the marker away.
        const Vec2 marker = *player.Locate(perk + "Marker");
        const WordSeeker::Stroke stroke = seeker.Find(OpenBoard()._WordStrings[marked->first]);
        // A hint marks the first letter, at 0 along the stroke, and a reveal the middle, at 0.5.
        // The stroke is located after the turn, so a marker left in the old orientation would be
        // far off.
        EXPECT_LT(Length(marker - Lerp(stroke.from, stroke.to, perk == "Hint" ? 0 : 0.5f)), 1);
        EXPECT_FALSE(player.Locate(perk + "Marker"));
        player.Wait(1);
    }
    // Two hints and two reveals were spent, so 4 left of each means a start with 6.
    EXPECT_EQ(SavedPlayer().hints, 4);
    EXPECT_EQ(SavedPlayer().reveals, 4);
    EXPECT_EQ(player.TextOf("HintButton"), "4");
    // The four uses count as 8 on the standard layout and are not counted on the new one.
    EXPECT_EQ(Ferrow::Analytics::instance->GetBonusUsedForLevel("9"), setup.newLayout ? 0 : 8);
}

TEST_P(BoardPerks, AHintIsOnlyPaidForWhenItMarksAWord) {
    PlayerData record = PlayerAt(1);
    record.hints = 20;
    Player& player = Launch(record);
    OpenGrid(player, Mode::Free, Difficulty::Hard);
    // Tapping a fixed position lets the presses go on after the button stops being pressable, as
    // it does on the standard layout.
    const Vec2 button = *player.Locate("HintButton");
    for (int press = 0; press < 11; ++press) player.Tap(button);
    // Nine words are listed on a hard grid, so presses ten and eleven find nothing to mark and
    // cost nothing.
    EXPECT_EQ(SavedPlayer().hints, 20 - 9);
    EXPECT_EQ(player.CanPress("HintButton"), setup.newLayout);

    // A found word makes room in the list for a tenth, which the next hint can mark. The count
    // becomes 9 + 1 because the entries of earlier hints are kept.
    WordSeeker(player).FindNext();
    player.TapButton("HintButton");
    EXPECT_THAT(OpenBoard().hintedWords, SizeIs(10));
}

TEST_P(BoardPerks, SimplifyRemovesOnlyFillerAndStopsWhenThereIsNone) {
    PlayerData record = PlayerAt(1);
    record.simplify = 10;
    Player& player = LaunchQuest(record);
    WordSeeker seeker(player);
    player.TapButton("SimplifyButton");
    player.TapButton("RotateButton");
    player.Wait(2.5);
    // One use takes 5 filler letters from the grid of 36.
    EXPECT_EQ(seeker.LetterCount(), 36 - 5);

    const Vec2 button = *player.Locate("SimplifyButton");
    for (int press = 0; press < 6; ++press) player.Tap(button);
    player.Wait(2.5);
    const int removed = 36 - seeker.LetterCount();
    // Rounds up, since a last use that finds fewer than 5 letters is still paid for: 12 removed
    // would cost (12 + 4) / 5 = 3. Presses that remove nothing are free. Seven presses cannot
    // exhaust the stock of 10.
    EXPECT_EQ(SavedPlayer().simplify, 10 - (removed + 4) / 5);
    // Solving the whole grid shows that no letter of a word was removed.
    seeker.FindAll();
}

TEST_P(BoardPerks, AnEmptyPerkIsBoughtWithCoinsWhileTheyLast) {
    // The 999 coins pay for three packs, 750 in all, and leave 249, one short of another 250.
    Player& player = LaunchQuest({.level = 9, .coins = 3 * 250 + 249});
    for (const auto& [perk, button] : kPerkButtons) {
        SCOPED_TRACE(button);
        EXPECT_EQ(player.TextOf(button), "+");
        player.TapButton(button);
        // Words cannot be selected while the shop is open, and can be again after the purchase.
        EXPECT_FALSE(OpenBoard().canHighLightWords());
        player.TapButton("Buy");
        player.Wait(0.5);
        EXPECT_EQ(SavedPlayer().Count(perk), 5);
        EXPECT_EQ(player.TextOf(button), "5");
        EXPECT_TRUE(OpenBoard().canHighLightWords());
    }
    EXPECT_EQ(SavedPlayer().coins, 249);

    for (const auto& [perk, button] : kPerkButtons) {
        SCOPED_TRACE(button);
        // Empties the live record directly, so that the button opens the shop again.
        StaticData::playerData.Count(perk) = 0;
        player.TapButton(button);
        player.Wait(1);
        EXPECT_FALSE(player.CanPress("Buy"));
        EXPECT_TRUE(player.HasText("+5"));
        // The message is only required on the standard layout.
        EXPECT_TRUE(setup.newLayout || player.HasText("Not enough coins"));
        player.TapButton("Close");
        WordSeeker(player).WaitUntilReady();
    }
    EXPECT_EQ(StaticData::playerData.coins, 249);
}

TEST_P(BoardPerks, OnlyAWatchedAdGivesAHint) {
    Player& player = LaunchQuest({.level = 9});
    player.TapButton("HintButton");
    player.TapButton("Watch");
    player.SkipAd();
    // The skipped ad must leave the stock empty, so that the single hint checked at the end can
    // only come from the watched one.
    EXPECT_EQ(StaticData::playerData.hints, 0);

    player.TapButton("Close");
    player.Wait(5);
    player.TapButton("HintButton");
    player.TapButton("Watch");
    player.WatchAd();
    WordSeeker(player).WaitUntilReady();
    EXPECT_EQ(SavedPlayer().hints, 1);
    EXPECT_EQ(player.TextOf("HintButton"), "1");
}

TEST_P(BoardPerks, WithoutAModePerksNeverGoBelowZero) {
    Player& player = Launch({.level = 9});
    // Past the hand-made levels, which bring their own rows.
    StaticData::SetLevel(50);
    OpenGrid(player, Mode::None, Difficulty::Pro);
    // The standard board sizes the grid for 11 rows, but the generator makes those of the difficulty.
    const Board& board = OpenBoard();
    EXPECT_EQ(board._Y, 14);
    EXPECT_EQ(board._Grid.Width(), board._X);
    EXPECT_EQ(WordSeeker(player).LetterCount(), board._X * board._Y);
    for (const auto& [perk, button] : kPerkButtons) {
        player.TapButton(button);
        // Without a mode the perks work on an empty stock, and the count must stay at 0 instead of
        // becoming -1.
        EXPECT_EQ(StaticData::playerData.Count(perk), 0);
    }
    // The hint and the reveal each marked a word. Simplify marks none.
    EXPECT_THAT(OpenBoard().hintedWords, SizeIs(2));
}

TEST_P(BoardPerks, TheSwitchesHideRevealAndSimplify) {
    // Only the reveal switch is turned off here, and simplify stays pressable. The services have
    // to be set before the launch.
    setup.services = R"({"remote_config": {"values": {"ABTest_reveal_perk_enabled": "false"}}})";
    Player& player = LaunchQuest(PlayerAt(9));
    EXPECT_FALSE(player.FindButton("RevealButton"));
    EXPECT_TRUE(player.CanPress("SimplifyButton"));
}

TEST_P(BoardPerks, AHalfTurnThatEndsUnderADialogLeavesSelectionOff) {
    Player& player = LaunchQuest(PlayerAt(9));
    player.TapButton("RotateButton");
    player.TapButton("SettingsButton");
    // Long enough for the turn to end while the settings are open. Its end must not turn selection
    // back on.
    player.Wait(1);
    EXPECT_FALSE(OpenBoard().canHighLightWords());

    player.TapButton("Music");
    EXPECT_TRUE(Prefs::Has("nomusic"));
    player.TapButton("Close");
    // Closing the dialog has to give selection back, or this word could not be found.
    WordSeeker(player).FindNext();
    EXPECT_THAT(OpenBoard()._WordsIdxFound, SizeIs(1));
}

TEST_P(BoardPerks, AnIdlePlayerIsNudgedUntilTheGridIsTouched) {
    Player& player = LaunchQuest(PlayerAt(9));
    const auto heights = [&] {
        float sum = 0;
        for (const auto& [perk, button] : kPerkButtons) sum += player.Locate(button)->y;
        return sum;
    };
    // Taken right after the intro, before the first nudge moves a button.
    const float atRest = heights();
    const auto bouncing = [&] { return heights() < atRest - 3; };
    // The first nudge comes between 4 and 8 seconds of idling: not in this wait, but in the next.
    EXPECT_FALSE(player.WaitUntil(bouncing, 4));
    EXPECT_TRUE(player.WaitUntil(bouncing, 4));

    player.Tap(*player.Locate("Grid"));
    // The touch also ends a bounce halfway, so the buttons must be back exactly where they were.
    EXPECT_EQ(heights(), atRest);
    EXPECT_FALSE(player.WaitUntil(bouncing, 6));
}

TEST_F(Playthrough, APerkDialogWithAMissingPieceIsReportedAndLeavesTheGridPlayable) {
    Player& player = Start();
    LaunchToMenu(player, {.level = 9});
    OpenQuest(player, 9);
    // The cast throws if the open board is not a GameManager, so this test depends on the layout
    // that the fixture starts with. The first shop is the one the hint button opens.
    dynamic_cast<GameManager&>(OpenBoard()).shops.front().buyDescr = nullptr;
    player.TapButton("HintButton");

    // The failure must not leave selection switched off as an open shop would.
    EXPECT_TRUE(OpenBoard().canHighLightWords());
    const Json reports = player.Outbox("crash", "exception");
    // Stops the test here if nothing was reported, before the first report is read.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["message"], "Null Reference in ShowBuyMorePerk : buyDescr");
}

}  // namespace
}  // namespace glimmora
