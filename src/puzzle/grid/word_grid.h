#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/grid.h"
#include "puzzle/grid/word_placement_data.h"

namespace glimmora {

/// A word as letter codes. Codes mean something only within the grid that they were made for.
using WordCodes = std::vector<int>;

/// The code of a cell that has no letter yet, and in a hand-made level of every cell outside the words.
inline constexpr int kBlankCode = 0;

/// A grid cannot be built from what was asked for. The message says why.
class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One puzzle: its letters and the words among them. A word's index, by which the board and the saved
/// progress name it, is its place in each of the three lists.
struct WordGrid {
    WordGrid(int columns, int rows)
        : _X(columns), _Y(rows), _Grid(columns, rows), _GridLetters(columns, rows) {}

    /// Appends a word to the lists, and writes its codes into the cells that it covers.
    void AddWord(WordPlacementData placement, WordCodes codes);

    /// The number of columns and of rows.
    int _X;
    int _Y;
    /// The letter code of each cell, and the text that it shows.
    Grid<int> _Grid;
    Grid<std::string> _GridLetters;

    std::vector<WordCodes> _Words;
    std::vector<std::string> _WordStrings;
    std::vector<WordPlacementData> WordPlacements;
};

}  // namespace glimmora
