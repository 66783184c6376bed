#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace glimmora {

/// The column and row steps along which a word can run. Seeded grids and hints depend on their order.
inline constexpr std::array<IVec2, 8> kDirections{
    {{1, 1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// Where a word stands in the grid as it was generated: its first cell, and the step to each next letter.
struct WordPlacementData {
    /// As the word list spells it, with any blanks and hyphens.
    std::string word;
    int row = 0;
    int col = 0;
    /// The column step and the row step, each -1, 0 or 1.
    int h = 0;
    int v = 0;

    /// The letters that stand in the grid.
    std::string TrimmedWord() const;
    /// The number of cells it covers.
    int WordLength() const;
    /// The column and row of a letter, counted from 0.
    IVec2 CellAt(int letter) const { return {col + h * letter, row + v * letter}; }
    int EndCol() const { return CellAt(WordLength() - 1).x; }
    int EndRow() const { return CellAt(WordLength() - 1).y; }
    bool Unset() const { return word.empty(); }

    /// For logs.
    std::string ToString() const;

    bool operator==(const WordPlacementData&) const = default;
};

/// What a word puts into a grid, one UTF-16 unit to a cell: everything but its blanks and hyphens.
std::u16string GridLettersOf(std::string_view word);

}  // namespace glimmora
