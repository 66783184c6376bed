/*
 * Checks a hand-made level and converts it into a grid, or stops at the first mismatch with a
 * GridError. The sizes are checked before the characters are copied, and each word is checked
 * against the copied board before it is added, so the copying and AddWord rely on indices that
 * were tested earlier.
 */
#include "puzzle/grid/word_grid_factory_custom.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "puzzle/levels/custom_level_data.h"

namespace glimmora {
namespace {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<const Args&...> format, const Args&... args) {
    throw GridError(fmt::format(format, args...));
}

void CheckSize(const CustomLevelData& level) {
    const auto& board = level.boardCharacters;
    if (level.rows != std::ssize(board)) {
        Refuse("rows ({}) does not match board characters ({}).", level.rows, board.size());
    }
    if (board.empty()) Refuse("The level has no board characters.");
    // The first row has to match cols exactly, while the loop below lets later rows be longer;
    // FromCustomData leaves their surplus uncopied.
    if (level.cols != std::ssize(board.front())) {
        Refuse("cols ({}) does not match board characters ({}).", level.cols, board.front().size());
    }
    for (int row = 1; row < level.rows; ++row) {
        if (std::ssize(board[row]) >= level.cols) continue;
        Refuse("Row {} has {} board characters, but cols is {}.", row, board[row].size(), level.cols);
    }
}

void CheckDirection(const WordPlacementData& placement) {
    const auto& [word, row, col, h, v] = placement;
    const auto isStep = [](int step) { return step >= -1 && step <= 1; };
    // A step of 0 both ways would keep every letter on the starting cell.
    if (isStep(h) && isStep(v) && (h != 0 || v != 0)) return;
    Refuse("Word {} has the direction h:{} v:{}, but each must be -1, 0 or 1 and not both 0", word, h, v);
}

void CheckLetters(const Grid<std::string>& board, const WordPlacementData& placement) {
    const auto& [word, row, col, h, v] = placement;
    const std::u16string letters = GridLettersOf(word);
    const auto letterAt = [&](int k) { return Strings::ToUtf8(letters.substr(k, 1)); };
    const std::string outside = fmt::format("is out of the grid {}x{}", board.Width(), board.Height());
    const std::string advice = fmt::format("make sure word direction is correct h:{} v:{}", h, v);

    if (letters.empty()) Refuse("Word \"{}\" at col:{}, row:{} has no letters", word, col, row);
    // The start is tested before the board is read there, and apart from the loop, so that a wrong
    // position and a wrong direction get different messages.
    if (!board.Contains({col, row})) Refuse("Word {} starting at col:{}, row:{} {}", word, col, row, outside);
    if (board(col, row) != letterAt(0)) {
        Refuse("Word {} does not start at position col:{}, row:{}. Letter {} should be {}", word, col, row,
               board(col, row), letterAt(0));
    }
    // The messages count letters from 1, so k = 1 is reported as letter 2.
    for (int k = 1; k < std::ssize(letters); ++k) {
        const IVec2 cell = placement.CellAt(k);
        if (!board.Contains(cell)) {
            Refuse("Letter {} ({}) of Word {} at col:{}, row:{} {}, {}", k + 1, letterAt(k), word, cell.x,
                   cell.y, outside, advice);
        }
        if (board[cell] != letterAt(k)) {
            Refuse("Letter {} at col:{}, row:{} should be {}({}) of Word {}, {}", board[cell], cell.x, cell.y,
                   letterAt(k), k + 1, word, advice);
        }
    }
}

}  // namespace

WordGrid WordGridFactoryCustom::FromCustomData(const CustomLevelData& level) {
    Reset();
    Log::Info(level.ToString());
    CheckSize(level);

    WordGrid grid(level.cols, level.rows);
    for (int row = 0; row < level.rows; ++row) {
        for (int col = 0; col < level.cols; ++col)
            grid._GridLetters(col, row) = level.boardCharacters[row][col];
    }
    for (const WordPlacementData& placement : level.wordPlacements) {
        CheckDirection(placement);
        CheckLetters(grid._GridLetters, placement);
        // Words that cross agree on the shared cell, since each has matched the board there, so
        // the second AddWord writes the same code again.
        grid.AddWord(placement, WordToIntArray(placement.word));
    }
    return grid;
}

}  // namespace glimmora
