#pragma once

#include <optional>
#include <span>

#include "puzzle/grid/word_grid_factory.h"

namespace glimmora {

/// Builds a grid by placing words at random and filling the other cells with letters of the words it tried.
///
/// Every draw, and the order of the draws, decides what a seed gives, and saved progress relies on that.
/// Even the oddities must stay: a word is never tried in its drawn column, row or direction.
class WordGridFactoryRandom : public WordGridFactory {
public:
    virtual ~WordGridFactoryRandom() = default;

    /// Takes the size from `StaticData` and the words from the game's lists. A blank category means the words
    /// without one; an unknown category throws `std::out_of_range`.
    WordGrid FromCategoryAndWordTarget(std::string_view category, int wordTarget);

    /// Stops at `wordTarget` words; with 0 or less, or when too few fit, it has tried them all.
    /// Throws `GridError` for a size under 2 by 2 and for a list without a letter.
    WordGrid FromWords(std::span<const std::string> words, IVec2 size, int wordTarget);

protected:
    /// From `min` up to but not including `max`.
    virtual int RandomRange(int min, int max);

private:
    void ShuffleDictionary(std::vector<std::string_view>& words);
    std::optional<WordPlacementData> FindPlace(const Grid<int>& cells, const WordCodes& codes);
    void FillBlanks(WordGrid& grid);
};

}  // namespace glimmora
