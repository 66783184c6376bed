#pragma once

#include "board/play/selection.h"
#include "engine/animation/tween.h"
#include "puzzle/board/rotate_grid_settings.h"

namespace glimmora {

/// Turns the grid upside down, with its letters staying upright. Selection is off while it turns.
class HalfTurn : public BoardPiece {
public:
    HalfTurn(Context context, LetterGrid& grid, WordBars& bars, const Selection& selection)
        : BoardPiece(context), _grid(grid), _bars(bars), _selection(selection) {}

    RotateGridSettings rotationSettings;

    /// Returns whether a turn began: none does during the intro, a selection or another turn.
    bool RotateGrid();

private:
    void OnGridRotationUpdate();
    void OnRotateGridEnded();

    LetterGrid& _grid;
    WordBars& _bars;
    const Selection& _selection;
    bool _turning = false;
};

}  // namespace glimmora
