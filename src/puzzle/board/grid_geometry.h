#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

// Cells are (column, row). Grid space is measured in canvas units from the grid's top-left corner, with y
// downwards.
namespace glimmora {

/// How high a grid of so many rows is on the standard layout's canvas.
constexpr float StandardGridHeight(int rows) {
    return rows <= 8 ? 750 : 780;
}

/// On the new layout's canvas every grid has this height.
inline constexpr float kNewLayoutGridHeight = 1040;

/// The cells of a grid and how large they are.
struct GridGeometry {
    int columns = 0;
    int rows = 0;
    float cellSide = 0;

    /// As many columns as fit on the canvas, at the size that makes `rows` fill `height`.
    static GridGeometry Filling(int rows, float height, float canvasWidth);
    /// For a hand-made grid, which brings its own columns: it shrinks when they do not fit.
    static GridGeometry Fitting(int columns, int rows, float height, float canvasWidth);

    Vec2 Size() const { return Vec2(columns, rows) * cellSide; }
    /// A point on the edge is outside.
    bool Contains(Vec2 point) const;
    int ToIndex(IVec2 cell) const { return cell.x + cell.y * columns; }
    /// The cell's centre.
    Vec2 ModelToWorld(IVec2 cell) const { return (Vec2(cell) + 0.5f) * cellSide; }
    /// Where a half turn takes the cell.
    IVec2 Opposite(IVec2 cell) const { return IVec2(columns - 1, rows - 1) - cell; }

    IVec2 CellUnder(Vec2 point) const;
    /// The cells in a straight line with `first`, itself included, column by column.
    std::vector<IVec2> CellsInLineWith(IVec2 first) const;
    /// The one of `cells` whose centre is nearest; of equally near ones, the earliest.
    IVec2 Closest(std::span<const IVec2> cells, Vec2 point) const;
};

/// Every cell from `first` to `last`, which lie in a straight line.
std::vector<IVec2> PathBetween(IVec2 first, IVec2 last);

/// A point of grid space as the position of an object that is anchored to the grid's top-left corner.
inline Vec2 Anchored(Vec2 point) {
    return {point.x, -point.y};
}

/// Anticlockwise.
Vec2 Rotate(Vec2 vector, float radians);
Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float radians);

}  // namespace glimmora
