// Checks the words, texts and levels that ship with the game, in every language.

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "puzzle/grid/word_grid_factory.h"
#include "puzzle/levels/custom_level_settings.h"
#include "puzzle/levels/seeded_level_settings.h"
#include "puzzle/puzzle_test.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

using Country = DictionnaryManager::Country;
using Names = std::vector<std::string>;
using enum SystemLanguage;

Names KeysOf(const Json& table) {
    Names keys;
    for (const auto& entry : table.items()) keys.push_back(entry.key());
    return keys;
}

/// The letters along a word's cells, or fewer when it leaves the grid.
std::string LettersUnder(const WordGrid& grid, const WordPlacementData& placement) {
    std::string letters;
    const int length = placement.WordLength();
    // Stops at the first cell outside the grid, so a word that runs out of it comes back shorter
    // and cannot equal the whole word.
    for (int k = 0; k < length && grid._GridLetters.Contains(placement.CellAt(k)); ++k) {
        letters += grid._GridLetters[placement.CellAt(k)];
    }
    return letters;
}

// Tries each cell as a start and each direction from it. A palindrome would count twice, once from
// either end.
int TimesInGrid(const WordGrid& grid, const std::string& word) {
    int times = 0;
    for (int cell = 0; cell < grid._X * grid._Y; ++cell) {
        // The remainder gives the horizontal step and the quotient the vertical one, each from -1
        // to 1: step 5 gives 1 and 0, left to right. Step 4 gives 0 and 0 and reads one cell over
        // and over, which matches only a word made of a single repeated letter.
        for (int step = 0; step < 9; ++step) {
            times += LettersUnder(grid, {word, cell / grid._X, cell % grid._X, step % 3 - 1, step / 3 - 1}) ==
                     word;
        }
    }
    return times;
}

/// The columns that the board makes for so many rows on a screen of 1080 by 1920.
int ColumnsFor(int rows) {
    const float cellSide = (rows <= 8 ? 750.0f : 780.0f) / static_cast<float>(rows);
    // The cast drops the fraction: 8 rows give cells of 93.75 and 767.5 / 93.75 = 8.19, so 8
    // columns; 9 rows give cells of 86.67 and 8.86, so 8 again.
    return static_cast<int>((787.5f - 20) / cellSide);
}

// Each case runs once per available country, with the words of that language loaded while the
// fixture is built. The grid checks also gather how many grids were built and which of them came
// out short.
class LanguageData : public PuzzleTest, public testing::WithParamInterface<Country> {
protected:
    bool IsInScript(char16_t letter) const {
        switch (language) {
            // The long vowel mark comes after ヴ in Unicode, so the range alone would miss it.
            case Japanese: return (letter >= u'ァ' && letter <= u'ヴ') || letter == u'ー';
            case Korean: return letter >= u'가' && letter <= u'힣';
            // Ё has a code before А and lies outside the range.
            case Russian: return (letter >= u'А' && letter <= u'Я') || letter == u'Ё';
            // Whole letters only: an accent of its own would take a cell.
            default: return (letter >= u'A' && letter <= u'Z') || (letter >= u'À' && letter <= u'ž');
        }
    }

    void CheckWord(const std::string& word) const {
        const std::u16string letters = GridLettersOf(word);
        // The limits count letters as they fill cells, not bytes: a Korean syllable is one letter
        // here but three bytes in UTF-8.
        const auto [fewest, most] = language == Japanese ? std::pair(2, 8)
                                    : language == Korean ? std::pair(2, 6)
                                                         : std::pair(3, 12);
        EXPECT_TRUE(std::ssize(letters) >= fewest && std::ssize(letters) <= most) << word;
        EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [&](char16_t c) { return IsInScript(c); }))
            << word;
        // The Latin range above also lets small letters such as é through; this check is what
        // rejects them.
        EXPECT_EQ(Locale::ToUpper(word, language), word);
        // A language without a special font is checked against the default one.
        EXPECT_TRUE(words.SpecialFont().value_or(Font()).HasGlyphs(word)) << word;
    }

    void CheckList(const std::string& category, std::size_t fewestWords) const {
        SCOPED_TRACE("category " + category);
        const Names& list = words.WordsOf(category);
        std::set<std::u16string> seen;
        std::size_t shortWords = 0;
        for (const std::string& word : list) {
            CheckWord(word);
            // Words are compared by their grid letters, so two spellings that fill the same cells
            // count as a repeat.
            EXPECT_TRUE(seen.insert(GridLettersOf(word)).second) << word << " is there twice";
            shortWords += GridLettersOf(word).size() <= 8;
        }
        EXPECT_GE(list.size(), fewestWords);
        // At least half of the words must have 8 letters or fewer. Doubling avoids the rounding of
        // a division: of 41 words, 21 have to be short, not 20.
        EXPECT_GE(2 * shortWords, list.size());
    }

    /// Builds the grid that `StaticData` asks for, and checks that its words stand in it.
    void Build(const std::string& category, int wordTarget) {
        // Rows and seed both come from the static state, so the caller must set mode and level, or
        // theme and difficulty, before this. The width is worked out again for each grid because
        // the number of rows changes.
        StaticData::GridX = ColumnsFor(StaticData::GridY());
        const int seed = SeededLevelSettings::Instance().GetSeed();
        const WordGrid grid = WordGridFactory::CreateSeeded(category, wordTarget, seed);
        EXPECT_FALSE(grid.WordPlacements.empty()) << category << ", seed " << seed;
        for (const WordPlacementData& placement : grid.WordPlacements) {
            EXPECT_EQ(LettersUnder(grid, placement), placement.TrimmedWord())
                << category << ", seed " << seed;
        }
        ++grids;
        // Too few words is no failure by itself. The category is noted, once for each such grid,
        // and the case limits their share at its end.
        if (std::ssize(grid.WordPlacements) < wordTarget) shortGrids.push_back(category);
    }

    // Has to stay above `words`, whose initializer reads it: members are initialized in the order
    // of their declaration.
    const SystemLanguage language = GetParam().language;
    DictionnaryManager& words = StartIn(language);
    std::size_t grids = 0;
    Names shortGrids;
};

TEST_P(LanguageData, WordListsKeepTheRules) {
    ASSERT_EQ(DictionnaryManager::language, language);
    const Names& categories = words.Categories();
    // Each language must list the English categories in the same order. The next checks rely on
    // that, since they name the first ones in English.
    ASSERT_EQ(categories, WordLists::Parse(Resources::ReadText("Words/words_EN.csv"))._Categories);
    ASSERT_EQ(categories.size(), 28u);
    EXPECT_EQ(Names(categories.begin(), categories.begin() + StaticData::defaultUnlockedTheme),
              (Names{"animals", "foods", "colors", "natures", "sports", "countries", "musics", "delicious"}));

    for (const std::string& category : categories) {
        // "Theme" is what the lookup gives for a name it does not know, so getting it here means
        // that a translation is missing.
        EXPECT_NE(Language::GetTheme(category), "Theme") << category;
        CheckList(category, language == English ? 60 : 40);
    }
    CheckList("", language == English ? 400 : 250);
}

TEST_P(LanguageData, DifficultyNamesBeginWithACapital) {
    // The theme page's tabs show them as they are written, side by side.
    const Json dictionary = Resources::ReadJson(fmt::format("Texts/{}.json", GetParam().code))["dictionary"];
    for (const char* key : {"4", "5", "6", "7"}) {
        const std::string name = dictionary[key];
        // The first letter is cut off in UTF-16, since a letter such as É takes two bytes in UTF-8
        // and would be split there.
        const std::string first = Strings::ToUtf8(Strings::ToUtf16(name).substr(0, 1));
        EXPECT_EQ(Locale::ToUpper(first, language), first) << name;
    }
}

TEST_P(LanguageData, EveryThemeAndQuestLevelGivesAPlayableGrid) {
    StaticData::mode = Mode::Theme;
    for (const std::string& category : words.Categories()) {
        StaticData::SetTheme(category);
        for (const auto& [difficulty, wordTarget] : StaticData::wordTargetPerFreeModeDifficulty) {
            // Set before the grid is built, because the theme's seed depends on the difficulty.
            StaticData::difficulty = difficulty;
            Build(category, wordTarget);
        }
    }
    StaticData::mode = Mode::Quest;
    for (int level = 1; level <= 700; ++level) {
        StaticData::SetLevel(level);
        Build(StaticFunction::QuestModeCategory(level), StaticFunction::QuestModeWordTarget(level));
    }
    // One grid in a hundred may fall short of its target; the 700 quest levels alone would allow
    // 7.
    EXPECT_LE(100 * shortGrids.size(), grids) << "Short of words: " << testing::PrintToString(shortGrids);
}

// The country codes become part of the test names, so they must be unique and hold only characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(, LanguageData,
                         testing::ValuesIn(DictionnaryManager::AvailableCountries().begin(),
                                           DictionnaryManager::AvailableCountries().end()),
                         [](const auto& tested) { return std::string(tested.param.code); });

using ShippedData = PuzzleTest;

TEST_F(ShippedData, EveryTextTableHasEveryKeyAndCanBeShown) {
    const Json english = Resources::ReadJson("Texts/EN.json");
    std::vector<std::size_t> sizes;
    for (const Json& table : english) sizes.push_back(table.size());
    // One size per table of the English file. Adding or removing a text means changing the number
    // here as well as each other language's file.
    ASSERT_THAT(sizes, testing::ElementsAre(26, 29, 13, 7, 3, 5, 10, 4, 26));

    const Names paths = Resources::List("Texts");
    EXPECT_EQ(paths.size(), 17u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Json tables = Resources::ReadJson(path);
        // This has to stop the case on a difference, because the loop below looks up each name in
        // both files.
        ASSERT_EQ(KeysOf(tables), KeysOf(english));
        for (const std::string& name : KeysOf(tables)) {
            EXPECT_EQ(KeysOf(tables[name]), KeysOf(english[name])) << name;
            for (const std::string text : tables[name]) {
                EXPECT_FALSE(Strings::IsBlank(text)) << name;
                // A leading blank pushes a centred label off its centre.
                EXPECT_EQ(text.find_first_not_of(Strings::kWhiteSpace), 0u) << name << ": \"" << text << '"';
                // Capitals are checked too, since upper-casing can bring in letters that the text
                // itself does not have.
                EXPECT_TRUE(Font().HasGlyphs(text + Locale::ToUpper(text))) << text;
            }
        }
        // The level is put into this text by replacing "10", so a translation without it would
        // never show the level.
        EXPECT_THAT(tables["design"]["4"].get<std::string>(), testing::HasSubstr("10"));
    }
}

TEST_F(ShippedData, HandMadeLevelsHoldEachWordOnceAndTheFirstSuitsTheTutorial) {
    const CustomLevelSettings& settings = CustomLevelSettings::Instance();
    ASSERT_THAT(settings.supportedLanguagesForCustomLD, testing::ElementsAre(English, French));
    for (const SystemLanguage language : settings.supportedLanguagesForCustomLD) {
        // Set directly, without starting a manager, so that the settings read the levels of this
        // language.
        DictionnaryManager::language = language;
        for (int level = 0; level < settings.MaxLevel; ++level) {
            const WordGrid grid = WordGridFactory::CreateCustom(settings.GetLevel(level));
            for (const std::string& word : grid._WordStrings) EXPECT_EQ(TimesInGrid(grid, word), 1) << word;
        }

        const CustomLevelData first = settings.GetLevel(0);
        std::vector<std::pair<int, int>> steps;
        for (const WordPlacementData& word : first.wordPlacements) steps.emplace_back(word.h, word.v);
        using testing::_, testing::Pair;
        // The first four words run right, down, diagonally down to the right, and left; the last
        // two may take any direction.
        EXPECT_THAT(steps, testing::ElementsAre(Pair(1, 0), Pair(0, 1), Pair(1, 1), Pair(-1, 0), _, _));
        // The last word covers the same cells after a half turn, so the tutorial can still point at it.
        const WordPlacementData& last = first.wordPlacements.back();
        // A half turn moves column c to cols - 1 - c, so the start must land on the end: on 6
        // columns, a word from column 1 to column 4 gives 1 + 4 = 5. Rows follow the same rule.
        EXPECT_EQ(last.col + last.EndCol(), first.cols - 1);
        EXPECT_EQ(last.row + last.EndRow(), first.rows - 1);
    }
}

}  // namespace
}  // namespace glimmora
