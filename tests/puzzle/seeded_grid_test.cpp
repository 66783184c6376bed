/*
 * Pins what a seed produces, from the raw random numbers through the sort by length to finished
 * grids. A factory built with a seed lays out a word list through FromWords, and the result is
 * compared with recorded values, some written here and some read from a JSON file. Other cases
 * check how blanks and hyphens are left out and which inputs are refused.
 */
#include <nlohmann/json.hpp>

#include "puzzle/grid/length_order.h"
#include "puzzle/grid/word_grid_factory_seeded.h"
#include "puzzle/puzzle_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// A cell holds a string, not a char, because a letter such as É takes more than one byte. A row
// can therefore have more bytes than columns.
Words RowsOf(const WordGrid& grid) {
    Words rows(grid._Y);
    for (int y = 0; y < grid._Y; ++y) {
        for (int x = 0; x < grid._X; ++x) rows[y] += grid._GridLetters(x, y);
    }
    return rows;
}

// Saved progress names a grid by its seed. When one of these cases fails, players' found words would land on
// other grids: change the code, never the expected values.

TEST(SeededGrid, TheGeneratorKeepsItsSequences) {
    SubtractiveRandom zero(0);
    for (const int sample : {1559595546, 1755192844, 1649316166}) EXPECT_EQ(zero.InternalSample(), sample);

    SubtractiveRandom one(1);
    for (const int draw : {24, 11, 46, 77, 65}) EXPECT_EQ(one.Next(0, 100), draw);
    EXPECT_THROW(one.Next(1, 0), std::out_of_range);
}

TEST(SeededGrid, KnownSeedsKeepTheirGrids) {
    const Json cases =
        Json::parse(std::ifstream(Resources::Root().parent_path() / "test-data/known_grids.json"));
    // Without this an empty list would run the loop zero times and pass.
    ASSERT_FALSE(cases.empty());
    for (const Json& known : cases) {
        SCOPED_TRACE(known["name"]);
        const WordGrid grid =
            WordGridFactorySeeded(known["seed"].get<int>())
                .FromWords(known["words"].get<Words>(), {known["cols"], known["rows"]}, known["wordTarget"]);

        Json placements = Json::array();
        for (const auto& [word, row, col, h, v] : grid.WordPlacements) {
            placements.push_back({{"word", word}, {"row", row}, {"col", col}, {"h", h}, {"v", v}});
        }
        EXPECT_EQ(placements.dump(), known["placements"].dump());
        EXPECT_EQ(RowsOf(grid), known["letters"].get<Words>());
    }
}

TEST(SeededGrid, EqualLengthsKeepTheirOrderWhenTheSortFallsBackToAHeap) {
    // These lengths make every partition as lopsided as it can be.
    Words words;
    for (const int length :
         {30, 1,  25, 3,  23, 1,  21, 2,  19, 1,  17, 2, 15, 2, 13, 2, 11, 3, 9, 2, 7, 27,
          28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8,  1, 1,  2, 1,  2, 2,  3, 1, 3, 2, 29}) {
        // The size is read before the word is added, so each word repeats the character that
        // encodes its own index: thirty times A, then a single B.
        words.emplace_back(length, static_cast<char>('A' + words.size()));
    }

    std::vector<int> order;
    for (const std::string_view word : LongestFirst(words)) order.push_back(word.front() - 'A');
    // The words at 3, 17, 39 and 41 all have three letters and come out as 39, 17, 3, 41. A stable
    // sort would keep them in input order and fail here.
    EXPECT_THAT(order, testing::ElementsAreArray({0,  43, 22, 21, 23, 2,  24, 4,  25, 6,  26, 8,  27, 10, 28,
                                                  12, 29, 14, 30, 16, 31, 18, 32, 20, 39, 17, 3,  41, 35, 37,
                                                  38, 13, 42, 11, 7,  15, 19, 36, 9,  34, 1,  33, 40, 5}));
}

TEST(SeededGrid, BlanksAndHyphensTakeNoCell) {
    const WordGrid grid = WordGridFactorySeeded(1).FromWords(Words{" - ", "ÎLE-DE RÉ"}, {9, 9}, 0);

    ASSERT_THAT(grid._WordStrings, ElementsAre("ÎLE-DE RÉ"));
    // Letters are numbered by first appearance, so the second E is 3 again. The entry made of
    // blanks and a hyphen has no letters and leaves no word behind.
    EXPECT_THAT(grid._Words[0], ElementsAre(1, 2, 3, 4, 3, 5, 6));
    const WordPlacementData& placement = grid.WordPlacements[0];
    EXPECT_EQ(placement.TrimmedWord(), "ÎLEDERÉ");
    EXPECT_EQ(grid._GridLetters(placement.EndCol(), placement.EndRow()), "É");
}

TEST(SeededGrid, RefusesWhatCannotMakeAGrid) {
    const auto failure = [](Words words, IVec2 size) {
        return FailureOf([&] { WordGridFactorySeeded(0).FromWords(words, size, 3); });
    };
    EXPECT_THAT(failure({}, {6, 6}), HasSubstr("no letters"));
    EXPECT_THAT(failure({"", "- -"}, {6, 6}), HasSubstr("no letters"));
    EXPECT_THAT(failure({"CAT"}, {1, 6}), HasSubstr("not 1x6"));
    EXPECT_THAT(failure({"CAT"}, {6, -1}), HasSubstr("not 6x-1"));
    // CAT is longer than either side, yet this size is accepted without a failure.
    EXPECT_EQ(failure({"CAT"}, {2, 2}), "");
}

}  // namespace
}  // namespace glimmora
