/*
 * Builds the labels and cell records of the letter grid, animates them and keeps them matched to
 * the board's arrays when the grid is turned. InitiateGridSize must come first, since
 * InitiateGridLetters and the placement of cells rely on its geometry; the letters and word
 * placements must also be filled in before the labels are made. Each cell has a normal letter and
 * a white copy on the dynamic layer, which is enabled while the cell is selected. TurnModel then
 * rotates the arrays together, so that one index still reaches the same letter in each of them.
 */
#include "board/play/letter_grid.h"

#include "core/array_tools.h"
#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "puzzle/levels/custom_level_settings.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {

std::array<Ref<SceneObject>, 3> LetterGrid::Layers() const {
    return {view.letterLayer, view.pictureLayer, view.dynamicLayer};
}

// Moves the origin to the frame's top left corner with y pointing down. With min.x at -200 and
// max.y at 300, the local point (-150, 250) becomes (50, 50).
Vec2 LetterGrid::ToGridSpace(Vec2 screenPoint) const {
    const Vec2 point = view.frame->ToScreen().Unmap(screenPoint);
    const Box box = view.frame->LocalBox();
    return {point.x - box.min.x, box.max.y - point.y};
}

void LetterGrid::InitiateGridSize(float height, float canvasWidth) {
    // A generated grid keeps its columns. They follow from the rows asked for, which without a mode are not
    // the rows that the generator makes.
    const bool generated = _board._Grid.Width() > 0;
    const bool handMade = CustomLevelSettings::Instance().ShouldUseCustomLevelForThisLevelModeAndLanguage();
    // Fitting takes both dimensions as given; Filling takes only the rows and works out the
    // columns.
    _geometry = handMade || generated ? GridGeometry::Fitting(_board._X, _board._Y, height, canvasWidth)
                                      : GridGeometry::Filling(_board._Y, height, canvasWidth);
    // The column count goes to both the board and the global state, so the two agree for whoever
    // reads either.
    StaticData::GridX = _board._X = _geometry.columns;
    view.frame->rect.size = _geometry.Size();
    _board.widthHighLight = 0.75f * _geometry.cellSide;
}

void LetterGrid::InitiateGridLetters() {
    const int columns = _geometry.columns;
    const int rows = _geometry.rows;
    Log::Info("{}", columns);
    Log::Info("{}", rows);

    _board._Letters = _board._LettersDynamic = Grid<Ref<Label>>(columns, rows);
    _board._Cells = Grid<Cell>(columns, rows);
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Label& letter = AddLetter(*view.letterLayer, {x, y});
            _board._Letters(x, y) = letter;
            _board._Cells(x, y)._rectLetter = letter.Object();
            PlaceCell({x, y});

            Label& copy = AddLetter(*view.dynamicLayer, {x, y});
            copy.color = view.colorWhite;
            copy.SetEnabled(false);
            _board._LettersDynamic(x, y) = copy;
        }
    }

    // Marked from the placements in the unturned orientation. Cells outside the grid are skipped.
    _wordCells = Grid<bool>(columns, rows);
    for (const WordPlacementData& word : _board._WordPlacementDatas) {
        for (int i = 0; i < word.WordLength(); ++i) {
            if (_wordCells.Contains(word.CellAt(i))) _wordCells[word.CellAt(i)] = true;
        }
    }
}

Label& LetterGrid::AddLetter(SceneObject& layer, IVec2 cell) {
    Label& letter = Instantiate(view.letterPrefab, layer);
    letter.Rect() =
        RectTransform::At(Anchor::kTopLeft, Anchored(_geometry.ModelToWorld(cell)), Vec2(_geometry.cellSide));
    // More rows mean smaller type: 10 rows give 50 and 12 give 42, before the scale.
    letter.fontSize = static_cast<float>(90 - 4 * _geometry.rows) * view.letterScale;
    letter.font = DictionnaryManager::instance->SpecialFont().value_or(letter.font);
    letter.text = _board._GridLetters[cell];
    return letter;
}

void LetterGrid::PlaceCell(IVec2 cell) {
    Cell& record = _board._Cells[cell];
    record._x = cell.x;
    record._y = cell.y;
    record._pos = _geometry.ModelToWorld(cell);
}

// The flag is a reference, so the routine sees the caller's changes between frames; the variable
// must outlive the wait.
Routine LetterGrid::BloopGrid(const bool& held) {
    view.pictureLayer->rect.scale = Vec2(0);
    while (held) co_await NextFrame();
    // The growth takes two thirds of a second, as t advances by 1.5 per second.
    for (float t = 0; t < 1; t += 1.5f * Clock::Delta()) {
        view.pictureLayer->rect.scale = Vec2(0.5f + 0.5f * _board.bloopAC(t));
        co_await NextFrame();
    }
    // The loop's last frame falls short of t = 1, so the final scale is set explicitly.
    view.pictureLayer->rect.scale = Vec2(1);
}

Routine LetterGrid::BloopLetters(const bool& held) {
    constexpr double kSweepSeconds = 1.1;
    for (const Ref<Label>& letter : _board._Letters) letter->SetEnabled(false);
    while (held) co_await NextFrame();
    co_await Seconds(0.3);

    const int diagonals = _geometry.columns + _geometry.rows;
    // Sweeps from the top left corner, one diagonal of equal x + y at a time. A grid of 10 by 12
    // has 22 steps of 0.05 seconds each.
    for (int diagonal = 0; diagonal < diagonals; ++diagonal) {
        for (int row = 0; row <= diagonal; ++row) {
            const IVec2 cell{diagonal - row, row};
            // A diagonal runs past the edges of the grid, so positions outside it are skipped.
            if (!_board._Letters.Contains(cell)) continue;
            _board._Letters[cell]->SetEnabled(true);
            Start(BloopRect(_board._Letters[cell]->Object()));
        }
        co_await Seconds(kSweepSeconds / diagonals);
    }
}

bool LetterGrid::IsWordCell(IVec2 cell) const {
    // _wordCells is not rotated by TurnModel, so the cell goes through SwapPosition before the
    // lookup.
    return _wordCells.Contains(cell) && _wordCells[SwapPosition(cell)];
}

// Must run when the layers have finished turning, because from here on the indices refer to the
// new orientation. In a grid of 10 by 12, the entry at {0, 0} trades places with the one at {9,
// 11}. An array indexed by displayed cell has to be rotated here as well, or it would no longer
// match the others.
void LetterGrid::TurnModel() {
    _turned = !_turned;
    DebugLetters();
    ArrayTools::Rotate180(_board._Grid);
    ArrayTools::Rotate180(_board._GridLetters);
    ArrayTools::Rotate180(_board._Cells);
    ArrayTools::Rotate180(_board._Letters);
    ArrayTools::Rotate180(_board._LettersDynamic);
    DebugLetters();

    for (int y = 0; y < _geometry.rows; ++y) {
        // The records moved along with their letter and colour, but their coordinates and position
        // belong to the place and are written anew.
        for (int x = 0; x < _geometry.columns; ++x) PlaceCell({x, y});
    }
}

void LetterGrid::DebugLetters() const {
    std::string text;
    for (int y = 0; y < _geometry.rows; ++y) {
        for (int x = 0; x < _geometry.columns; ++x) text += _board._GridLetters(x, y) + ',';
        text += '\n';
    }
    Log::Info(text);
}

void LetterGrid::ShowSelected(std::span<const IVec2> path) {
    // Clearing the copies first means that a shortened path leaves none behind, and an empty path
    // hides them all.
    for (const Ref<Label>& copy : _board._LettersDynamic) copy->SetEnabled(false);
    for (const IVec2 cell : path) _board._LettersDynamic[cell]->SetEnabled(true);
}

void LetterGrid::SetLetterColor(IVec2 cell, float duration) {
    _board._Cells[cell]._color = 1;
    Label& letter = *_board._Letters[cell];
    if (duration > 0) {
        Tweens::Tint(letter, view.colorWhite, duration);
    } else {
        letter.color = view.colorWhite;
    }
    // The letter itself turns white now, so the selection's copy is no longer needed over it.
    _board._LettersDynamic[cell]->SetEnabled(false);
}

Routine LetterGrid::BloopHighLightedLetters(std::vector<IVec2> path) {
    // Taken now: a half turn may end before the last letter's turn.
    std::vector<Ref<SceneObject>> letters;
    // The path is taken by value because the routine goes on after its caller has continued.
    letters.reserve(path.size());
    for (const IVec2 cell : path) letters.push_back(_board._Cells[cell]._rectLetter);
    for (const Ref<SceneObject>& letter : letters) {
        // Started without waiting, so the swells overlap: in a word of 5 the last begins about
        // 0.28 seconds after the first.
        Start(Swell(letter, 0.5f, 3));
        co_await Seconds(0.07);
    }
}

}  // namespace glimmora
