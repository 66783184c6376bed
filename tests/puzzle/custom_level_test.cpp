/*
 * Turns hand-made levels into grids and checks the exact message for each kind of level that is
 * refused. Most cases vary the words on one small fixed board, and a refusal is read as text,
 * where an empty text means that the level was accepted. The last case goes through the level
 * files instead and works on a copy of the resources.
 */
#include "puzzle/grid/word_grid_factory.h"
#include "puzzle/levels/custom_level_settings.h"
#include "puzzle/puzzle_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using CustomLevel = PuzzleTest;

// The board reads CAT over XYO. A placement gives the word, row, column, horizontal step and
// vertical step: {"TO", 0, 2, 0, 1} starts at the T in the top right corner and goes down.
CustomLevelData LevelWith(std::vector<WordPlacementData> words) {
    return {
        .rows = 2, .cols = 3, .boardCharacters = {{"C", "A", "T"}, {"X", "Y", "O"}}, .wordPlacements = words};
}

std::string RefusalOf(const CustomLevelData& level) {
    return FailureOf([&] { WordGridFactory::CreateCustom(level); });
}

TEST_F(CustomLevel, CodesOnlyTheCellsOfItsWords) {
    const WordGrid grid =
        WordGridFactory::CreateCustom(LevelWith({{"C-A T", 0, 0, 1, 0}, {"TO", 0, 2, 0, 1}}));

    EXPECT_THAT(grid._WordStrings, ElementsAre("C-A T", "TO"));
    // Cells are numbered from 1 in the order in which words reach them, and the hyphen and the
    // blank take no cell. TO starts on the T of the first word, so it reuses 3 and adds only 4.
    EXPECT_THAT(grid._Words, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(3, 4)));
    // Row by row: X and Y belong to no word and stay 0, though their letters remain on the board.
    EXPECT_EQ(std::vector(grid._Grid.begin(), grid._Grid.end()), (std::vector{1, 2, 3, 0, 0, 4}));
    EXPECT_EQ(grid._GridLetters(1, 1), "Y");
}

TEST_F(CustomLevel, SaysWhyAWordDoesNotStandOnTheBoard) {
    // Rows and columns count from 0 but letters from 1: TOP goes down from row 0, so its letter 3
    // falls on row 2 of a board with two rows. CC with no step and CT with a step of 2 would both
    // match the letters they meet, so only the check of the direction refuses them.
    const std::pair<WordPlacementData, std::string> cases[] = {
        {{"CAT", 2, 0, 1, 0}, "Word CAT starting at col:0, row:2 is out of the grid 3x2"},
        {{"CAT", 0, 1, 1, 0}, "Word CAT does not start at position col:1, row:0. Letter A should be C"},
        {{"TOP", 0, 2, 0, 1},
         "Letter 3 (P) of Word TOP at col:2, row:2 is out of the grid 3x2, "
         "make sure word direction is correct h:0 v:1"},
        {{"CAT", 0, 0, 1, 1},
         "Letter Y at col:1, row:1 should be A(2) of Word CAT, make sure word direction is correct h:1 v:1"},
        {{"CC", 0, 0, 0, 0}, "Word CC has the direction h:0 v:0, but each must be -1, 0 or 1 and not both 0"},
        {{"CT", 0, 0, 2, 0}, "Word CT has the direction h:2 v:0, but each must be -1, 0 or 1 and not both 0"},
        {{"-", 0, 0, 1, 0}, "Word \"-\" at col:0, row:0 has no letters"},
    };
    for (const auto& [word, message] : cases) EXPECT_EQ(RefusalOf(LevelWith({word})), message);
}

TEST_F(CustomLevel, SaysWhyTheBoardDoesNotHaveItsSize) {
    EXPECT_EQ(RefusalOf({2, 1, {{"A"}}}), "rows (2) does not match board characters (1).");
    EXPECT_EQ(RefusalOf({1, 2, {{"A"}}}), "cols (2) does not match board characters (1).");
    EXPECT_EQ(RefusalOf({2, 2, {{"A", "B"}, {"C"}}}), "Row 1 has 1 board characters, but cols is 2.");
    EXPECT_EQ(RefusalOf({}), "The level has no board characters.");
    // A later row may be longer than cols, while a shorter one is refused. A level without words
    // is accepted too.
    EXPECT_EQ(RefusalOf({2, 1, {{"A"}, {"B", "C"}}}), "");
}

TEST_F(CustomLevel, ALanguageWithoutLevelsReadsTheEnglishFilesAndReportsBadOnes) {
    const auto levels = CopyResources() / "Levels/Static/EN";
    std::filesystem::remove(levels / "level1.json");
    std::ofstream(levels / "level2.json") << R"({"rows": 1})";
    StartIn(SystemLanguage::German);
    const auto failure = [](int level) {
        return FailureOf([=] { CustomLevelSettings::Instance().GetLevel(level); });
    };

    EXPECT_EQ(failure(0), "");
    EXPECT_EQ(failure(1), "Cannot find level 1 at path Levels/Static/EN/level1.");
    EXPECT_THAT(failure(2), testing::HasSubstr("cols"));
    // The log names the player's language, although the file that was read is the English one.
    EXPECT_TRUE(log.Has("Invalid custom level for level 2 in German"));
    // Levels count from 0 here, so 7 is the first number past the seven levels.
    EXPECT_EQ(failure(7), "Custom level 7 is out of range. Max level is 7");
}

}  // namespace
}  // namespace glimmora
