/*
 * Plays whole boards by dragging over letters and checks how words are selected, listed, saved and
 * paid for, and how the built-in tutorial runs. Tests reach a board through OpenQuest or OpenGrid,
 * then let a WordSeeker find words while they inspect the current AGameManager instance. Some
 * prepare StaticData first, which has to happen before the board is opened because the board is
 * built from it. Tests of saved progress open the level again, or start the game a second time
 * with PlayOnce, and compare what comes back.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "board/board.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "playthrough/board_playthrough.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using BoardPlay = BoardPlaythrough;
INSTANTIATE_ON_BOTH_LAYOUTS(BoardPlay);

// Looks up the current instance at each call, so after a board is reopened it reads the new
// board's list.
const std::vector<int>& Found() {
    return AGameManager::Instance->_WordsIdxFound;
}

TEST_P(BoardPlay, WordsAreFoundInAllEightDirectionsEitherWayUp) {
    Player& player = Launch(PlayerAt(1));
    // Unturned, after a half turn, and after two half turns, which bring the grid upright again.
    for (const int turns : {0, 1, 2}) {
        SCOPED_TRACE(turns);
        std::set<std::pair<int, int>> directions;
        // One grid need not contain all eight directions, so up to five are solved until the set
        // is full.
        for (int grids = 0; directions.size() < 8 && grids < 5; ++grids) {
            OpenGrid(player, Mode::Free, Difficulty::Pro);
            WordSeeker seeker(player);
            for (int turn = 0; turn < turns; ++turn) {
                player.TapButton("RotateButton");
                seeker.WaitUntilReady();
            }
            for (std::size_t words = 1; !AGameManager::Instance->gameFinished; ++words) {
                // Every second word is dragged from its last letter to its first.
                seeker.dragsBackwards = words % 2 == 0;
                const IVec2 step = seeker.FindNext().step;
                // The count starts at 1 on each grid and must grow by one per drag, so a word that
                // is not accepted stops the test at once.
                ASSERT_THAT(Found(), SizeIs(words));
                directions.emplace(step.x, step.y);
            }
        }
        EXPECT_THAT(directions, SizeIs(8));
    }
}

TEST_P(BoardPlay, OnlyAWholeUnfoundWordCountsHoweverTheFingerWanders) {
    Player& player = LaunchQuest(PlayerAt(1));
    const auto [word, from, to, step] = *WordSeeker(player).Locate("SMILE");
    // The word lies along a row, and its five letters span four cells from centre to centre.
    const float cell = (to.x - from.x) / 4;

    player.Tap(from);
    // One cell short of the end, which selects four letters.
    player.Drag(from, to - Vec2(cell, 0));
    EXPECT_EQ(player.TextOf("TopWord"), "SMIL");
    // Starts 0.6 of a cell from the letter's centre, past the half cell where the grid ends. This
    // works because the word lies in the outermost row.
    player.Drag(from - Vec2(0, 0.6f * cell), to);
    EXPECT_THAT(Found(), IsEmpty()) << "A touch that begins off the grid selects nothing.";
    player.Wait(1);
    EXPECT_THROW(player.TextOf("TopWord"), std::runtime_error) << "A wrong word is shaken off.";

    // Backwards, a little off the line, and lifted outside the grid.
    player.Down(to);
    // 0.4 of a cell is still within the row, so the selection stays on the word.
    player.Move(from + Vec2(0, 0.4f * cell));
    EXPECT_EQ(player.TextOf("TopWord"), "ELIMS");
    player.Move({to.x, 1});
    player.Up();
    // The word is accepted although it was dragged backwards and the finger left the grid, and it
    // is shown in reading order.
    EXPECT_EQ(player.TextOf("TopWord"), "SMILE");
    player.Drag(from, to);
    // Dragging over a found word again does not add it a second time.
    EXPECT_THAT(Found(), SizeIs(1));
}

TEST_P(BoardPlay, AQuickStreakIsPraisedFromItsThirdWord) {
    Player& player = LaunchQuest(PlayerAt(1));
    WordSeeker seeker(player);
    const auto findAndLook = [&] {
        seeker.FindNext();
        player.Wait(0.5);
        return player.HasText("Well done");
    };
    EXPECT_FALSE(findAndLook());
    // The pause breaks the streak. If it did not, the second call after it would already be the
    // third word and be praised.
    player.Wait(3);
    EXPECT_FALSE(findAndLook());
    EXPECT_FALSE(findAndLook());
    EXPECT_TRUE(findAndLook());
    // The fourth quick word gets stronger praise.
    seeker.FindNext();
    player.WaitForText("Impressive");
}

TEST_P(BoardPlay, AWordFoundBeforeItsTurnIsNeverListed) {
    Player& player = Launch(PlayerAt(1));
    OpenGrid(player, Mode::Free, Difficulty::Hard);
    const std::vector<std::string> words = AGameManager::Instance->_WordStrings;
    WordSeeker seeker(player);
    ASSERT_THAT(seeker.ListedWords(), SizeIs(9));

    // With nine words listed, index 9 is the first one still waiting for its turn.
    seeker.Find(words[9]);
    seeker.Find(words[0]);
    player.Wait(2.5);
    // Finding words[0] frees a place. The word next in turn is already found, so the one after it
    // moves in.
    EXPECT_EQ(seeker.ListedWords().front(), words[10]);
    EXPECT_THAT(seeker.ListedWords(), Not(Contains(words[9])));
}

TEST_P(BoardPlay, FoundWordsAreBackAfterLeavingAndAfterARestart) {
    const auto expectRestored = [](Player& player, std::size_t count) {
        OpenQuest(player, 9);
        EXPECT_THAT(Found(), SizeIs(count));
    };
    PlayOnce([&](Player& player) {
        LaunchToMenu(player, PlayerAt(9));
        OpenQuest(player, 9);
        WordSeeker seeker(player);
        player.TapButton("RotateButton");
        seeker.FindNext();
        seeker.FindNext();
        player.TapButton("Back");
        player.WaitForScene(MenuScene());
        EXPECT_EQ(player.Outbox("analytics", "level_quit").size(), 1u);

        expectRestored(player, 2);
        WordSeeker again(player);
        // The game ends right after this word, without going back to the menu, so the third word
        // is only there later if each find is saved at once.
        again.Find(again.ListedWords().back());
    });
    PlayOnce([&](Player& player) {
        // This rewrites the player record only. The level progress has its own key and survives
        // from the first run.
        LaunchToMenu(player, PlayerAt(9));
        expectRestored(player, 3);
        WordSeeker(player).FindAll();
        EXPECT_EQ(SavedPlayer().level, 10);
        // Winning clears the saved words, so the level would start afresh.
        EXPECT_THAT(LevelProgressionData::FromJson(Prefs::GetString("levelprogression")).foundWords,
                    IsEmpty());
    });
}

TEST_P(BoardPlay, AGridRestoredWithEveryWordFoundIsWon) {
    Player& player = Launch(PlayerAt(1));
    // Found words are stored under the level minus one, so level 1 is at 0. The indices 99 and -1
    // belong to no word and must be ignored, and the order of the others does not matter.
    StaticData::levelProgression.foundWords[0] = {5, 4, 99, 3, -1, 2, 1, 0};
    OpenQuest(player, 1);
    EXPECT_EQ(SavedPlayer().level, 2);
    player.TapButton("Next");
}

TEST_P(BoardPlay, AHiddenWordShowsItsInitialAndPaysOnce) {
    Player& player = Launch(PlayerAt(12));
    // Unlike the found words, these counts are stored under the level itself.
    StaticData::levelProgression.numberHiddenWords[12] = 2;
    OpenQuest(player, 12);
    WordSeeker seeker(player);
    ASSERT_THAT(seeker.HiddenInitials(), SizeIs(2));

    const std::vector<std::string>& words = AGameManager::Instance->_WordStrings;
    // Only words of up to 8 letters are hidden, and the first of them is hidden first. The copy is
    // needed because the board is replaced further down.
    const std::string hidden = *std::ranges::find_if(words, [](auto& word) { return word.size() <= 8; });
    EXPECT_THAT(seeker.ListedWords(), Not(Contains(hidden)));
    seeker.Find(hidden);
    // A hidden word pays one coin for each letter but the initial, which is shown: 7 coins for 8
    // letters.
    const int coins = PlayerAt(12).coins + static_cast<int>(hidden.size()) - 1;
    EXPECT_EQ(SavedPlayer().coins, coins);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("CoinCounter"), std::to_string(coins));

    player.TapButton("Back");
    player.WaitForScene(MenuScene());
    OpenQuest(player, 12);
    WordSeeker again(player);
    EXPECT_THAT(again.HiddenInitials(), SizeIs(1));
    // Reopening the level restores the found word without paying for it again.
    EXPECT_EQ(SavedPlayer().coins, coins);

    // The seeker leaves the hidden word to the end, so its coins are still flying when the results come.
    again.FindAll();
    player.Wait(6);
    EXPECT_EQ(player.TextOf("CoinCounter"), std::to_string(SavedPlayer().coins));
}

TEST_P(BoardPlay, HiddenWordsNeedLevelElevenAndOnTheStandardBoardTheirSwitch) {
    Player& player = Launch(PlayerAt(10));
    StaticData::levelProgression.numberHiddenWords = {{10, 1}};
    OpenQuest(player, 10);
    EXPECT_THAT(WordSeeker(player).HiddenInitials(), IsEmpty());

    // The player's own level decides, not the level being played, which is 10 both times.
    StaticData::playerData.level = 11;
    GameSettingsSelector::ABTestHiddenWordsEnabled() = false;
    OpenQuest(player, 10);
    EXPECT_THAT(WordSeeker(player).HiddenInitials(), SizeIs(setup.newLayout ? 1 : 0));
}

TEST_P(BoardPlay, ShuffledWordsKeepTheirPlacements) {
    Player& player = Launch(PlayerAt(1));
    GameSettingsSelector::UseSeededLevels = false;
    OpenGrid(player, Mode::Free, Difficulty::Pro);
    const AGameManager& board = *AGameManager::Instance;
    for (std::size_t i = 0; i < board._Words.size(); ++i) {
        // Both lists are read with the same index, so a shuffle has to move them together.
        EXPECT_EQ(board._WordPlacementDatas[i].word, board._WordStrings[i]);
    }
}

TEST_P(BoardPlay, TheIntroWaitsForTheBackground) {
    Player& player = Launch(PlayerAt(9));
    // The flag has to be set as the scene changes. After OpenQuest returns it would be too late to
    // hold back the intro.
    Scenes::ActiveChanged().Subscribe(player, [] { OpenBoard().transitingbg = true; });
    OpenQuest(player, 9);
    WordSeeker seeker(player);
    EXPECT_EQ(seeker.LetterCount(), 0);
    EXPECT_THAT(seeker.ListedWords(), SizeIs(0));

    OpenBoard().transitingbg = false;
    // The intro only starts now, so its full time has to pass again.
    WaitForNewBoard(player);
    seeker.FindAll();
}

TEST_P(BoardPlay, TheBuiltInTutorialShowsTwoWordsAndCongratulates) {
    setup.language = "de_DE";
    // Start is used without LaunchToMenu, which would mark the tutorial as done.
    Player& player = Start();
    WordSeeker seeker(player);
    seeker.WaitUntilReady();
    const AGameManager& board = *AGameManager::Instance;

    // Going back has no effect during the tutorial: the same board must go on to show its words.
    player.TapButton("Back");
    for (const int word : {0, 1}) {
        player.Wait(0.6);
        // The words are marked one after the other, the second after the first is found.
        EXPECT_TRUE(board.hintedWords.contains(word));
        seeker.Find(board._WordStrings[word]);
    }
    player.Wait(2);
    EXPECT_FALSE(player.TextOf("YourTurn").empty());
    EXPECT_FALSE(board.canHighLightWords());
    seeker.WaitUntilReady();
    EXPECT_FALSE(StaticData::shouldShowTutorial);

    // Its markers were not hints, so every word left can still get one.
    for (std::size_t word = 2; word < board._Words.size(); ++word) player.TapButton("HintButton");
    // The markers of the two tutorial words are counted too: with six words, 2 + 4 hints make 6.
    EXPECT_THAT(board.hintedWords, SizeIs(board._Words.size()));
}

TEST_P(BoardPlay, AnotherWordFirstEndsTheBuiltInTutorial) {
    setup.language = "de_DE";
    Player& player = Start();
    WordSeeker seeker(player);
    seeker.WaitUntilReady();
    // The tutorial is waiting for word 0 here, so finding word 1 departs from it.
    seeker.Find(AGameManager::Instance->_WordStrings[1]);
    player.RunFrame();
    EXPECT_FALSE(StaticData::shouldShowTutorial);
    EXPECT_TRUE(AGameManager::Instance->canHighLightWords());
}

}  // namespace
}  // namespace glimmora
