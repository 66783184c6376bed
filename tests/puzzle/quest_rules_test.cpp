/*
 * Checks how a quest level decides its rows, its word target and its category. Remote values are
 * asked first and the built-in rules fill the gaps. Categories also depend on the loaded word
 * lists and on whether the language has hand-made levels, so a case reloads the words after it
 * changes a file or the culture.
 */
#include <climits>

#include "puzzle/puzzle_test.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora {
namespace {

using namespace StaticFunction;
using QuestRules = PuzzleTest;

// Each call replaces the whole lookup, so only the latest key has a value. Other keys get an empty
// text, which leaves the built-in rule in force.
void SetRemote(std::string key, std::string value) {
    remoteValueLookup = [=](std::string_view asked) { return asked == key ? value : ""; };
}

TEST_F(QuestRules, GridsGrowWithTheLevel) {
    // Rows step up at levels 2, 6, 11 and 21 and word targets at 2, 4 and 11. Levels below 1 count
    // as 1, and the last step has no end.
    const struct {
        int level, rows, words;
    } cases[] = {{-4, 6, 4}, {1, 6, 4},  {2, 8, 6},    {3, 8, 6},    {4, 8, 9},    {5, 8, 9},
                 {6, 9, 9},  {10, 9, 9}, {11, 10, 12}, {20, 10, 12}, {21, 11, 12}, {INT_MAX, 11, 12}};
    for (const auto& [level, rows, words] : cases) {
        EXPECT_EQ(QuestModeHeight(level), rows) << level;
        EXPECT_EQ(QuestModeWordTarget(level), words) << level;
    }
}

TEST_F(QuestRules, RemoteSizesComeBeforeTheBuiltInOnes) {
    // An entry gives the last level it covers and then the value: level 2 takes 7, level 3 falls
    // under 5/12, and level 6 is past both and gets the built-in 9. The entries "1/2/3" and "big"
    // are passed over.
    SetRemote("grid_height", "1/2/3:big:2/7:5/12");
    EXPECT_EQ(QuestModeHeight(2), 7);
    EXPECT_EQ(QuestModeHeight(3), 12);
    EXPECT_EQ(QuestModeHeight(6), 9);
    EXPECT_EQ(QuestModeWordTarget(2), 6);

    // Level 40 is past 1/3 and takes the lone 5, before x/1 is reached. On its own, x/1 throws, as
    // the next check shows.
    SetRemote("word_count", "1/3:5:x/1");
    EXPECT_EQ(QuestModeWordTarget(40), 5);
    SetRemote("word_count", "x/1");
    EXPECT_THROW(QuestModeWordTarget(1), std::invalid_argument);
}

TEST_F(QuestRules, CategoriesFollowTheFirstListAndThenTheLoadedOnesInTurn) {
    const auto list = CopyResources() / "Words/words_EN.csv";
    std::ofstream(list) << "category,word\ncars,A\nmusics,B\nanimals,C\n";
    DictionnaryManager& words = StartIn(SystemLanguage::English);
    const auto levels = [] {
        std::vector<std::string> categories;
        for (int level = 0; level <= 5; ++level) categories.push_back(QuestModeCategory(level));
        return categories;
    };
    EXPECT_THAT(levels(), testing::ElementsAre("animals", "animals", "musics", "musics", "", "cars"));

    // No dragons are loaded, so level 2 gets musics instead of the listed name.
    SetRemote("first_categories", "cars,dragons, cars,animals");
    EXPECT_THAT(levels(), testing::ElementsAre("cars", "cars", "musics", "musics", "animals", "cars"));

    std::ofstream(list) << "category,word\ntrees,A\n";
    words.Generate();
    // A single loaded category takes turns with the empty name, which levels 2 and 4 get.
    EXPECT_THAT(levels(), testing::ElementsAre("trees", "trees", "", "trees", "", "trees"));
}

TEST_F(QuestRules, OnlyLanguagesWithHandMadeLevelsGetThemAndTheGuidedTutorial) {
    DictionnaryManager& words = StartIn(SystemLanguage::English);
    StaticData::mode = Mode::Quest;
    StaticData::SetLevel(1);
    GameSettingsSelector::Initialize();
    EXPECT_TRUE(GameSettingsSelector::NewFtue);
    EXPECT_EQ(QuestModeCategory(1), "custom_levels");

    Locale::SetCulture("de");
    // The order counts: the words take up the new culture first, and the settings then decide by
    // the language.
    words.Generate();
    GameSettingsSelector::Initialize();
    EXPECT_FALSE(GameSettingsSelector::NewFtue);
    EXPECT_TRUE(GameSettingsSelector::UseSeededLevels);
    EXPECT_EQ(QuestModeCategory(1), "animals");
}

}  // namespace
}  // namespace glimmora
