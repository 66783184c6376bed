#pragma once

#include <string>
#include <string_view>

#include "puzzle/grid/word_grid.h"

namespace glimmora {

struct CustomLevelData;

/// Base of the grid factories. It owns the table of letter codes, which starts afresh for every grid and
/// numbers the letters in the order in which they are first met.
class WordGridFactory {
public:
    /// The grid of that seed, sized by `StaticData`, from a category of the game's word lists.
    static WordGrid CreateSeeded(std::string_view category, int wordTarget, int seed);
    static WordGrid CreateCustom(const CustomLevelData& level);

protected:
    ~WordGridFactory() = default;

    void Reset();
    /// The codes of the word's letters. New letters join the table.
    WordCodes WordToIntArray(std::string_view word);
    /// The letter of a code; throws `std::out_of_range` for one that is not in the table.
    std::string Number2String(int code) const;
    /// The blank included.
    int CodeCount() const { return static_cast<int>(_charToInt.size()); }

private:
    std::u16string _charToInt;
};

}  // namespace glimmora
