#pragma once

#include <array>
#include <span>

#include "board/board_piece.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "puzzle/board/grid_geometry.h"

namespace glimmora {

/// The letters on the screen: where they lie, which way up the grid stands, and how they show a selection.
class LetterGrid : public BoardPiece {
public:
    using BoardPiece::BoardPiece;

    struct View {
        /// Takes the grid's size, and never turns. The three layers fill it.
        Ref<SceneObject> frame;
        Ref<SceneObject> pictureLayer;
        /// The bars of found words, and over them the letters.
        Ref<SceneObject> letterLayer;
        /// The live bar, and over it white copies of the selected letters.
        Ref<SceneObject> dynamicLayer;
        Template<Label&> letterPrefab;
        /// A factor on the letters' size, for a canvas with smaller units.
        float letterScale = 1;
        Color colorWhite = kWhite;
    } view;

    const GridGeometry& Geometry() const { return _geometry; }
    std::array<Ref<SceneObject>, 3> Layers() const;
    Vec2 ToGridSpace(Vec2 screenPoint) const;

    /// Sizes the grid for the board's rows. Before a grid is generated, unless it is hand-made, that settles
    /// its columns too.
    void InitiateGridSize(float height, float canvasWidth);
    void InitiateGridLetters();
    /// The intro: the picture pops in, and the letters follow diagonal by diagonal. Both stay hidden
    /// while `held`, a flag of the board, is set.
    Routine BloopGrid(const bool& held);
    Routine BloopLetters(const bool& held);

    bool IsTurned() const { return _turned; }
    /// Maps a cell between the grid as it was generated and as it stands now; the same both ways.
    IVec2 SwapPosition(IVec2 cell) const { return _turned ? _geometry.Opposite(cell) : cell; }
    /// Whether the cell, as the grid stands now, belongs to a word that the generator placed.
    bool IsWordCell(IVec2 cell) const;
    /// Brings the board's model in line with a half turn that has just ended on the screen.
    void TurnModel();

    /// Whitens these letters in place of those selected before.
    void ShowSelected(std::span<const IVec2> path);
    /// Marks the cell as found, and whitens its letter for good.
    void SetLetterColor(IVec2 cell, float duration);
    Routine BloopHighLightedLetters(std::vector<IVec2> path);

private:
    Label& AddLetter(SceneObject& layer, IVec2 cell);
    void PlaceCell(IVec2 cell);
    void DebugLetters() const;

    GridGeometry _geometry;
    bool _turned = false;
    /// As the grid was generated.
    Grid<bool> _wordCells;
};

}  // namespace glimmora
