#pragma once

#include <optional>

#include "board/play/top_word.h"
#include "board/play/word_bars.h"

namespace glimmora {

/// Turns the finger into a straight run of cells, and shows it while it is dragged.
class Selection : public BoardPiece {
public:
    Selection(Context context, LetterGrid& grid, WordBars& bars, TopWord& topWord)
        : BoardPiece(context), _grid(grid), _bars(bars), _topWord(topWord) {}

    /// A finger came down on the grid, even on a cell that the tutorial refuses.
    Event<> touchedGrid;
    /// The finger was lifted from these cells. They are still drawn as selected.
    Event<const std::vector<IVec2>&> released;
    /// A frame went by without a finger.
    Event<> idled;

    bool IsInProgress() const { return _first.has_value(); }
    /// Follows the finger for one frame in which the board takes selections.
    void Step();
    /// Drops the selection in progress, if any, without a verdict.
    void Cancel();

private:
    void Begin(IVec2 cell);
    void DrawHighLight(IVec2 last);
    void Release();

    LetterGrid& _grid;
    WordBars& _bars;
    TopWord& _topWord;

    bool _fingerDown = false;
    std::optional<IVec2> _first;
    /// Where the selection may end.
    std::vector<IVec2> _touchableCells;
    std::vector<IVec2> _path;
};

}  // namespace glimmora
