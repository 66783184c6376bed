/*
 * Places words from a list in a grid and fills the remaining cells with letters met on the way.
 * Candidates are sorted, shuffled and tried in turn: each is turned into codes, compared with the
 * words already placed and, if a place is found, written into the grid. The random choices go
 * through RandomRange, so the number and order of its calls help decide which grid comes out.
 */
#include "puzzle/grid/word_grid_factory_random.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/random.h"
#include "puzzle/grid/length_order.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

constexpr int kSmallestSide = 2;
constexpr int kDirectionCount = static_cast<int>(kDirections.size());

/// Whether one word is the beginning of the other, or both are the same.
bool BeginAlike(const WordCodes& a, const WordCodes& b) {
    // The comparison stops at the first difference or at the end of the shorter word, so reaching
    // either end means a prefix: CAR clashes with CART, but not with CAT.
    const auto [restOfA, restOfB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return restOfA == a.end() || restOfB == b.end();
}

bool CanBePlacedAt(const Grid<int>& cells, const WordCodes& codes, IVec2 start, IVec2 step) {
    const int length = static_cast<int>(codes.size());
    // The start lies inside already, so on a straight line the last letter's cell proves the rest
    // inside.
    if (!cells.Contains({start.x + step.x * (length - 1), start.y + step.y * (length - 1)})) return false;
    for (int k = 0; k < length; ++k) {
        const int present = cells(start.x + step.x * k, start.y + step.y * k);
        if (present != kBlankCode && present != codes[k]) return false;
    }
    return true;
}

/// The next of `count` values that form a ring.
int After(int value, int count) {
    return value + 1 == count ? 0 : value + 1;
}

}  // namespace

WordGrid WordGridFactoryRandom::FromCategoryAndWordTarget(std::string_view category, int wordTarget) {
    return FromWords(DictionnaryManager::instance->WordsOf(category),
                     {StaticData::GridX, StaticData::GridY()}, wordTarget);
}

WordGrid WordGridFactoryRandom::FromWords(std::span<const std::string> words, IVec2 size, int wordTarget) {
    // On a side of 1 the search ring in FindPlace would be empty, and no word could be placed.
    if (size.x < kSmallestSide || size.y < kSmallestSide) {
        throw GridError(fmt::format("A grid needs at least 2 columns and 2 rows, not {}x{}", size.x, size.y));
    }
    Reset();
    WordGrid grid(size.x, size.y);

    std::vector<std::string_view> candidates = LongestFirst(words);
    ShuffleDictionary(candidates);
    for (const std::string_view word : candidates) {
        // Coded before the tests, so the letters of rejected words join the table too and can
        // appear as fillers.
        WordCodes codes = WordToIntArray(word);
        const auto clashes = [&](const WordCodes& placed) { return BeginAlike(placed, codes); };
        if (codes.empty() || std::any_of(grid._Words.begin(), grid._Words.end(), clashes)) continue;

        std::optional<WordPlacementData> place = FindPlace(grid._Grid, codes);
        if (!place) continue;
        place->word = word;
        grid.AddWord(std::move(*place), std::move(codes));
        // A target of 0 or less is never met, so the whole list is tried. A list that runs out
        // early leaves fewer words than asked for.
        if (std::ssize(grid._Words) == wordTarget) break;
    }

    FillBlanks(grid);
    return grid;
}

int WordGridFactoryRandom::RandomRange(int min, int max) {
    // The maximum has to stay excluded, because ShuffleDictionary passes the word count and
    // FillBlanks the code count, and neither is a valid index.
    return Random::Int(min, max);
}

void WordGridFactoryRandom::ShuffleDictionary(std::vector<std::string_view>& words) {
    const int count = static_cast<int>(words.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(words[i], words[RandomRange(i, count)]);
}

std::optional<WordPlacementData> WordGridFactoryRandom::FindPlace(const Grid<int>& cells,
                                                                  const WordCodes& codes) {
    const int columns = cells.Width();
    const int rows = cells.Height();
    const int drawnColumn = RandomRange(0, columns - 1);
    const int drawnRow = RandomRange(0, rows - 1);
    const int drawnDirection = RandomRange(0, kDirectionCount - 1);

    // Each ring starts after the drawn value and ends on reaching it: with 5 columns and 2 drawn,
    // the columns tried are 3, 4, 0 and 1.
    for (int d = After(drawnDirection, kDirectionCount); d != drawnDirection; d = After(d, kDirectionCount)) {
        const IVec2 step = kDirections[d];
        for (int col = After(drawnColumn, columns); col != drawnColumn; col = After(col, columns)) {
            for (int row = After(drawnRow, rows); row != drawnRow; row = After(row, rows)) {
                if (!CanBePlacedAt(cells, codes, {col, row}, step)) continue;
                return WordPlacementData{.row = row, .col = col, .h = step.x, .v = step.y};
            }
        }
    }
    return std::nullopt;
}

void WordGridFactoryRandom::FillBlanks(WordGrid& grid) {
    constexpr int kFirstLetterCode = kBlankCode + 1;
    // Only the blank is in the table then, which leaves no letter to fill with.
    if (CodeCount() == kFirstLetterCode) throw GridError("The word list has no letters to build a grid from");

    for (int& code : grid._Grid) {
        if (code == kBlankCode) code = RandomRange(kFirstLetterCode, CodeCount());
    }
    std::transform(grid._Grid.begin(), grid._Grid.end(), grid._GridLetters.begin(),
                   [this](int code) { return Number2String(code); });
}

}  // namespace glimmora
