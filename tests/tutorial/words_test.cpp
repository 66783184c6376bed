/*
 * Checks which word a WordProvider picks from a grid, which cells can be selected while a tutorial
 * step waits for its word, and which player values come back after a save and reload. The word
 * choices rest on the list order of kCompass. The later tests work through static state in
 * WordTutorialModel and StaticData, so each sets that state up before it acts.
 */
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "tutorial/actions/word_actions.h"
#include "tutorial/tutorial_test.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {
namespace {

using Type = WordPlacementType;
using Direction = WordPlacementDirection;
using TutorialWords = TutorialTest;

// Order matters: W stands before E, so Horizontal with Any direction must give W, while Forward
// must pass over it to E.
const std::vector<WordPlacementData> kCompass{{"SW", 0, 0, -1, 1}, {"S", 0, 0, 0, 1},  {"W", 0, 0, -1, 0},
                                              {"NE", 0, 0, 1, -1}, {"N", 0, 0, 0, -1}, {"E", 0, 0, 1, 0}};

TEST_F(TutorialWords, TheFirstWordOfTheTypeAndDirectionIsChosen) {
    const std::tuple<Type, Direction, const char*> cases[]{
        {Type::Any, Direction::Forward, "S"},        {Type::Any, Direction::Backward, "SW"},
        {Type::Horizontal, Direction::Any, "W"},     {Type::Horizontal, Direction::Forward, "E"},
        {Type::Vertical, Direction::Backward, "N"},  {Type::Diagonal, Direction::Forward, "NE"},
        {Type::Diagonal, Direction::Backward, "NE"},
    };
    for (const auto& [type, direction, word] : cases) {
        EXPECT_EQ((WordProvider{type, direction}.GetWordPlacementData(kCompass, {}, {}).word), word);
    }
    // Shows that the answers above were real matches and not the fallback word.
    EXPECT_FALSE(log.Has("fallback"));
}

TEST_F(TutorialWords, FoundAndUnhintedWordsAreLeftOut) {
    const WordProvider hinted{.type = Type::Horizontal, .onlyWordHinted = true};
    // Index 2 (W) is hinted but already found, which leaves index 4 (N). N is not horizontal, so
    // it comes back only as the fallback.
    EXPECT_EQ(hinted.GetWordPlacementData(kCompass, {2}, {2, 4}).word, "N");
    EXPECT_TRUE(log.Has("No word found, fallback to first word of the grid"));
    EXPECT_THROW(hinted.GetWordPlacementData(kCompass, {2}, {2}), std::runtime_error);
}

TEST_F(TutorialWords, OnlyTheTargetedWordCanBeSelectedAndAdvancesTheStep) {
    const auto canSelect = [](int x, int y) { return WordTutorialModel::CanSelectCell({x, y, {}, nullptr}); };
    const WordPlacementData word{"A BC", 1, 3, -1, 1};
    WordTutorialModel::SetTargetedWord(word, true);
    EXPECT_TRUE(canSelect(0, 0) && WordTutorialModel::CanInteract());

    Start({Step({std::make_shared<WaitForWordFound>()}), Step({})});
    EXPECT_FALSE(WordTutorialModel::CanInteract());
    // The space takes no cell: the three letters cover (3, 1), (2, 2) and (1, 3), so (0, 4) lies
    // just outside.
    EXPECT_TRUE(canSelect(3, 1) && canSelect(1, 3));
    EXPECT_FALSE(canSelect(0, 4));
    AGameManager::TriggerWordFound(kCompass[0]);
    EXPECT_EQ(TutorialModel::CurrentStepIndex(), 0);
    AGameManager::TriggerWordFound(word);
    EXPECT_EQ(TutorialModel::CurrentStepIndex(), 1);
}

TEST_F(TutorialWords, TheInventoryIsResetAndTheLevelSavedInAReplayToo) {
    StaticFunction::LoadPlayerData();
    StaticData::playerData.coins = StaticData::playerData.hints = 1;
    StaticData::SetLevel(3);
    ResetPlayerInventory().Process(true).Forget();
    SaveCurrentProgressionAction().Process(true).Forget();

    // Wiped so that the values checked below must come from LoadPlayerData, not from memory.
    StaticData::playerData = {};
    StaticFunction::LoadPlayerData();
    EXPECT_EQ(StaticData::playerData.coins, StaticFunction::StartCoins);
    EXPECT_EQ(StaticData::playerData.hints, StaticFunction::StartHints);
    EXPECT_EQ(StaticData::playerData.level, 3);
}

}  // namespace
}  // namespace glimmora
