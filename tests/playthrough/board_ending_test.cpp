/*
 * Plays boards to their end and checks the pay, the saved progress, the analytics and the way out
 * for quest, theme, free and daily grids. Many tests launch a player at a given level, solve the
 * grid with `WordSeeker` and follow the buttons of the results; others call the board's own `Win`
 * or `TimeOutDailyPuzzle` to reach an ending directly. Expected balances are built on
 * `kStartCoins`. The `BoardEnding` tests run on both layouts, the last two on the new one alone.
 */
#include <nlohmann/json.hpp>

#include "board/game_manager_new_da.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/results/win_screen.h"
#include "playthrough/board_playthrough.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BoardEnding = BoardPlaythrough;
INSTANTIATE_ON_BOTH_LAYOUTS(BoardEnding);

// Has to equal the coins that `PlayerAt` gives, since the expected balances start from it.
constexpr int kStartCoins = 300;

// Reads the stored record, so a best time counts only once it has been saved. Index 1 is Medium.
std::array<int, 3> SavedBestTimes() {
    return DailyPuzzleData::FromJson(Prefs::GetString("dailypuzzledata")).best;
}

TEST_P(BoardEnding, QuestLevelsFollowOneAnotherAndTheTenthEarnsADesign) {
    Player& player = LaunchQuest(PlayerAt(1));
    int coins = kStartCoins;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // A quest win pays two coins a word, so a grid of nine words brings 18.
        const int pay = 2 * static_cast<int>(OpenBoard()._Words.size());
        WordSeeker(player).FindAll();
        // `EXPECT_EQ` evaluates its arguments once, so the running total grows by exactly one pay
        // per level.
        EXPECT_EQ(SavedPlayer().coins, coins += pay);
        EXPECT_EQ(SavedPlayer().level, level + 1);
        player.WaitForText(fmt::format("+{}", pay));
        // The tenth win stays on its results, because the design has to be collected before Next
        // is pressed.
        if (level == 10) break;
        player.TapButton("Next");
        WaitForNewBoard(player);
    }
    EXPECT_EQ(player.Outbox("analytics", "level_start").size(), 10u);
    EXPECT_EQ(player.Outbox("analytics", "level_end").size(), 10u);

    player.TapButton("Collect");
    player.Wait(1);
    if (!setup.newLayout) {
        EXPECT_TRUE(player.HasText("0 / 10"));
        EXPECT_TRUE(Prefs::Has("notifybg"));
        EXPECT_TRUE(player.CanPress("DesignButton"));
    }
    player.TapButton("Next");
    WaitForNewBoard(player);
    EXPECT_EQ(StaticData::Level(), 11);
}

TEST_P(BoardEnding, AThemeWinIsCountedAndLeadsToAnotherGrid) {
    Player& player = Launch(PlayerAt(3));
    OpenGrid(player, Mode::Theme, Difficulty::Medium, "cars");
    // A copy, since the board that owns the words is replaced before they are compared.
    const std::vector<std::string> firstWords = OpenBoard()._WordStrings;
    WordSeeker(player).FindAll();
    EXPECT_EQ(SavedPlayer().Wins("cars", Difficulty::Medium), 1);
    EXPECT_EQ(SavedPlayer().coins, kStartCoins + 18);
    // A theme win pays but does not move the quest level on.
    EXPECT_EQ(SavedPlayer().level, 3);

    player.TapButton("Next");
    WaitForNewBoard(player);
    EXPECT_NE(OpenBoard()._WordStrings, firstWords);
    player.TapButton("ThemesButton");
    player.WaitForScene(MenuScene());
}

TEST_P(BoardEnding, LeavingAWonGridDoesNotSolveTheNextOne) {
    Player& player = LaunchQuest(PlayerAt(8));
    WordSeeker(player).FindAll();
    // The new layout does not answer the back key, so its exit is called directly.
    if (setup.newLayout) {
        OpenBoard().exits.BackBtn();
    } else {
        player.Wait(2);
        player.Back();
    }
    player.WaitForScene(MenuScene());
    player.RunFrame();
    // Words left here would count as found on the next grid.
    EXPECT_THAT(StaticData::levelProgression.foundWords, IsEmpty());
}

TEST_P(BoardEnding, AFreeGridAsksBeforeItIsLeftAndPaysOnlyOnce) {
    Player& player = Launch(PlayerAt(3));
    OpenGrid(player, Mode::Free, Difficulty::Easy);
    WordSeeker seeker(player);
    player.TapButton("Back");
    // The open dialog blocks strokes until it is cancelled.
    EXPECT_FALSE(OpenBoard().canHighLightWords());
    player.TapButton("Cancel");
    seeker.FindAll();

    player.Wait(2);
    OpenBoard().exits.BackBtn();
    player.TapButton("Cancel");
    player.Wait(1);
    // Cancelling the dialog after the win must not make the finished grid playable again.
    EXPECT_FALSE(OpenBoard().canHighLightWords());
    // Neither a second win nor a timeout may count on a finished board: the balance stays at 312
    // and one completion is logged.
    OpenBoard().Win();
    OpenBoard().TimeOutDailyPuzzle();
    EXPECT_EQ(StaticData::playerData.coins, kStartCoins + 12);
    EXPECT_EQ(player.Outbox("analytics", "infinite_complete").size(), 1u);

    player.TapButton("Next");
    WaitForNewBoard(player);
    // A timeout means nothing on a grid that is not daily, so this one stays playable.
    OpenBoard().TimeOutDailyPuzzle();
    EXPECT_TRUE(OpenBoard().canHighLightWords());
    player.TapButton("Back");
    player.TapButton("Confirm");
    player.WaitForScene(MenuScene());
    EXPECT_EQ(player.Outbox("analytics", "infinite_exit").size(), 1u);
}

TEST_P(BoardEnding, OnlyTheStandardBoardAnswersTheBackKeyAndNeverUnderADialog) {
    const bool answers = !setup.newLayout;
    Player& player = Launch(PlayerAt(3));
    OpenGrid(player, Mode::Free, Difficulty::Easy);
    // The second press comes while the dialog is open, and must neither close it nor let strokes
    // through again.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        player.Back();
        player.Wait(1);
        EXPECT_EQ(player.CanPress("Cancel"), answers);
        EXPECT_NE(OpenBoard().canHighLightWords(), answers);
    }

    OpenQuest(player, 3);
    player.Back();
    player.Wait(1);
    // A quest level is left without a question: on the standard board one press leads to the menu
    // and logs the quit.
    EXPECT_EQ(Scenes::ActiveName(), answers ? MenuScene() : "BoardNewDA");
    EXPECT_EQ(player.Outbox("analytics", "level_quit").size(), answers ? 1u : 0u);
}

TEST_P(BoardEnding, ADailyPuzzlePaysItsFirstWinAndKeepsTheBestTime) {
    Player& player = Launch(PlayerAt(3));
    const auto winAfter = [&](double seconds) {
        OpenGrid(player, Mode::Daily, Difficulty::Medium);
        player.Wait(seconds);
        WordSeeker(player).FindAll();
        // Taken as soon as the last word is found, before the long wait moves the scene's clock
        // on.
        const int taken = RoundToInt(Scenes::TimeSinceLoad());
        // Long enough for a countdown that had not stopped to run out.
        player.Wait(120);
        const bool cheered = player.HasText("NEW BEST TIME!");
        player.TapButton("Next");
        player.WaitForScene(MenuScene());
        // The 50 coins come once a day, so the balance is 350 after each of the three wins.
        EXPECT_EQ(SavedPlayer().coins, kStartCoins + 50);
        // The saved time equals this run's time exactly when the results cheered.
        EXPECT_EQ(SavedBestTimes()[1] == taken, cheered);
        return cheered;
    };
    // The first time is always a best one, 30 seconds of waiting is slower than 20, and 10 beats
    // both.
    EXPECT_TRUE(winAfter(20));
    EXPECT_FALSE(winAfter(30));
    EXPECT_TRUE(winAfter(10));
}

TEST_P(BoardEnding, ADailyPuzzleIsLostASecondAfterZeroEvenInMidDrag) {
    Player& player = Launch(PlayerAt(3));
    OpenGrid(player, Mode::Daily, Difficulty::Easy);
    EXPECT_TRUE(player.HasText("1:27"));
    WordSeeker seeker(player);
    // Leaves the last listed word unfound, then holds its stroke without letting go while the time
    // runs out.
    for (int word = 0; word < 5; ++word) seeker.FindNext();
    const WordSeeker::Stroke last = *seeker.Locate(seeker.ListedWords().back());
    player.Down(last.from);
    player.Move(last.to);

    ASSERT_TRUE(player.WaitUntil([] { return OpenBoard().gameFinished; }, 100));
    EXPECT_NEAR(Scenes::TimeSinceLoad(), 91, 0.1);
    // Once the time is up, neither releasing the finished stroke nor a direct win may turn the
    // loss round: no time is saved and no coins are paid.
    player.Up();
    OpenBoard().Win();
    player.WaitForText("You ran out of time");
    EXPECT_TRUE(player.HasText("0:00"));
    EXPECT_THAT(SavedBestTimes(), ElementsAre(0, 0, 0));

    player.TapButton("Retry");
    WaitForNewBoard(player);
    EXPECT_TRUE(player.HasText("1:27"));
    // Ends the retried puzzle at once; the full 1:27 shown before it proves that the countdown
    // started afresh.
    OpenBoard().TimeOutDailyPuzzle();
    player.TapButton("GiveUp");
    player.WaitForScene(MenuScene());
    EXPECT_EQ(SavedPlayer().coins, kStartCoins);
}

TEST_P(BoardEnding, TheMultiplierPaysOnceAndOnlyForAWatchedAd) {
    Player& player = LaunchQuest(PlayerAt(9));
    WordSeeker(player).FindAll();
    player.TapButton("Reward");
    player.SkipAd();
    // The win itself is paid before the ad, and skipping leaves it at 318.
    EXPECT_EQ(StaticData::playerData.coins, kStartCoins + 18);

    player.Wait(5);
    player.TapButton("Reward");
    player.WatchAd();
    player.WaitForText("+54");
    // The multiplied pay replaces the plain one: 18 times 3 is 54, so the watched ad adds 36 to
    // the 318 already there.
    EXPECT_EQ(SavedPlayer().coins, kStartCoins + 54);
    EXPECT_EQ(player.TextOf("CoinCounter"), "354");
    EXPECT_FALSE(player.CanPress("Reward"));
}

TEST_P(BoardEnding, TheGiftOpensWhenItsBarFillsAndPaysNothing) {
    Player& player = LaunchQuest(PlayerAt(3));
    Board& board = OpenBoard();
    board.Win();
    // Read after the win, so that only what the gift might add would show.
    const int coins = StaticData::playerData.coins;
    // The test raises the gift's bar itself instead of winning level after level until it fills.
    board.gift.bar.view.progressContainer->SetActive(true);
    board.StartRoutine(board.gift.bar.IncreaseProgressBar(5));

    player.WaitForText("Tap to continue");
    player.Wait(1);
    player.TapButton("Gift");
    player.TapButton("Next");
    EXPECT_EQ(StaticData::playerData.coins, coins);
}

TEST_F(Playthrough, TheNewBoardsResultsShowWhatTheWinBrought) {
    setup.newLayout = true;
    Player& player = Start();
    LaunchToMenu(player, PlayerAt(3));
    struct Case {
        Mode mode;
        Difficulty difficulty;
        // The level played and the level the player has reached; they differ when an old level is
        // replayed.
        int level, playerLevel;
        bool rewarded, praise;
        /// Of the design bar; 0 when it is hidden.
        int progress;
        bool bestTime;
    };
    constexpr Difficulty kEasy = Difficulty::Easy;
    // Replaying level 17 at player level 20 shows 2/10, while winning level 20 itself fills the
    // bar. Daily wins hide the bar, and of the two here only the Easy one brings a best time.
    for (const Case& c : {Case{Mode::Quest, kEasy, 3, 3, false, false, 3, false},
                          {Mode::Quest, kEasy, 20, 20, false, true, 10, false},
                          {Mode::Quest, kEasy, 23, 23, true, true, 3, false},
                          {Mode::Quest, kEasy, 17, 20, false, true, 2, false},
                          {Mode::Quest, kEasy, 617, 617, true, true, 2, false},
                          {Mode::Theme, kEasy, 18, 18, true, true, 3, false},
                          {Mode::Daily, Difficulty::Hard, 15, 15, false, true, 0, false},
                          {Mode::Daily, kEasy, 15, 15, false, true, 0, true}}) {
        SCOPED_TRACE(fmt::format("mode {}, level {}", static_cast<int>(c.mode), c.level));
        // Written straight into the live state, so one launch serves all the cases.
        StaticData::playerData.level = c.playerLevel;
        StaticData::SetLevel(c.level);
        if (c.mode == Mode::Quest) {
            OpenQuest(player, c.level);
        } else {
            OpenGrid(player, c.mode, c.difficulty);
        }
        // Casting to a reference throws if the open board is not the new layout's.
        auto& board = dynamic_cast<GameManagerNewDA&>(OpenBoard());
        board.Win();
        player.Wait(5);

        const WinScreen& screen = *board.winScreen;
        EXPECT_EQ(screen.rewardButton->IsActive(), c.rewarded);
        EXPECT_EQ(screen.praise->IsActive(), c.praise);
        EXPECT_EQ(screen.progressContainer->IsActive(), c.progress > 0);
        if (c.progress > 0) {
            EXPECT_EQ(screen.progressText->text, fmt::format("{}/10", c.progress));
        }
        EXPECT_EQ(screen.timeContainer->IsActive(), c.bestTime);
    }
}

TEST_F(Playthrough, TheNewBoardsOwnEntrancesLeaveAShopAndResultsThatWork) {
    setup.newLayout = true;
    Player& player = Start();
    LaunchToMenu(player, PlayerAt(9));
    OpenQuest(player, 9);
    auto& board = dynamic_cast<GameManagerNewDA&>(OpenBoard());

    board.StartRoutine(board.ShowBuyMoreHints());
    player.WaitForText("+5");
    player.TapButton("Buy");
    // The fifty coins that are left buy nothing, even without the disabled button in the way.
    board.BuyHint();
    // One purchase takes 250 of the 300 coins and adds five hints to the six the player had; the
    // second call must change neither.
    EXPECT_EQ(SavedPlayer().coins, 50);
    EXPECT_EQ(SavedPlayer().hints, 6 + 5);

    WordSeeker(player).FindAll();
    // Solving the grid already brings the results up, so this shows them a second time, and Next
    // must still lead to a playable board.
    board.StartRoutine(board.ShowWinScreen());
    player.Wait(6);
    player.TapButton("Next");
    WaitForNewBoard(player);
    EXPECT_TRUE(OpenBoard().canHighLightWords());
}

}  // namespace
}  // namespace glimmora
