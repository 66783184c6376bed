/*
 * Adds a placed word to a grid, reading its codes and placement before they are moved into the
 * lists.
 */
#include "puzzle/grid/word_grid.h"

namespace glimmora {

void WordGrid::AddWord(WordPlacementData placement, WordCodes codes) {
    for (int k = 0; k < std::ssize(codes); ++k) _Grid[placement.CellAt(k)] = codes[k];
    _Words.push_back(std::move(codes));
    _WordStrings.push_back(placement.word);
    WordPlacements.push_back(std::move(placement));
}

}  // namespace glimmora
