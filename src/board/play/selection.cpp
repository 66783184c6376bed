/*
 * Follows the touch frame by frame and turns it into a path of cells. A touch that begins fixes
 * the first cell, and while it lasts the finger snaps to a cell in line with that one. Lifting it
 * hands the path to the listeners, whereas Cancel drops the path and has the top word shaken off.
 */
#include "board/play/selection.h"

#include "engine/input/input.h"
#include "meta/audio/audio_manager.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {

void Selection::Step() {
    const std::optional<Touch> touch = Input::CurrentTouch();
    const bool wasDown = std::exchange(_fingerDown, touch && touch->phase != Touch::Phase::Ended);
    if (!_fingerDown) {
        if (IsInProgress()) Release();
        // The frame of the lift itself does not count as idle; the next one without a touch does.
        if (!touch && !wasDown) idled.Raise();
        return;
    }

    const bool began = touch->phase == Touch::Phase::Began;
    if (began) Cancel();
    const Vec2 point = _grid.ToGridSpace(touch->position);
    const GridGeometry& geometry = _grid.Geometry();
    if (!geometry.Contains(point)) return;

    if (began) Begin(geometry.CellUnder(point));
    if (IsInProgress()) DrawHighLight(geometry.Closest(_touchableCells, point));
}

void Selection::Cancel() {
    if (!IsInProgress()) return;
    _first.reset();
    _path.clear();
    _grid.ShowSelected({});
    _bars.HideLive();
    _topWord.Reject();
}

void Selection::Begin(IVec2 cell) {
    touchedGrid.Raise();
    if (!WordTutorialModel::CanSelectCell(_board._Cells[cell])) return;

    _first = cell;
    _touchableCells = _grid.Geometry().CellsInLineWith(cell);
    _topWord.Begin(_bars.LiveColor());
}

void Selection::DrawHighLight(IVec2 last) {
    // The first cell is fixed, so the same end means the same path. Without this the sound would
    // start again on each frame.
    if (!_path.empty() && _path.back() == last) return;

    _path = PathBetween(*_first, last);
    _bars.ShowLive(*_first, last);
    _grid.ShowSelected(_path);
    std::string letters;
    for (const IVec2 cell : _path) letters += _board._GridLetters[cell];
    _topWord.Spell(std::move(letters));
    PlaySound(Sounds::Letter);
}

void Selection::Release() {
    // Both fields are emptied before the listeners run, so a Cancel from one of them does nothing.
    // A path left behind could also make DrawHighLight skip the first cell of the next selection.
    _first.reset();
    released.Raise(std::exchange(_path, {}));
}

}  // namespace glimmora
