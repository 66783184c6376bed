/*
 * Lays out square cells on a canvas and converts between points and cells. Filling and Fitting fix
 * the cell side, on which the conversions depend; CellsInLineWith lists cells from which Closest
 * can pick one.
 */
#include "puzzle/board/grid_geometry.h"

namespace glimmora {
namespace {

/// What the grid leaves free of the canvas's width, both sides together.
constexpr float kSideMargins = 20;

}  // namespace

GridGeometry GridGeometry::Filling(int rows, float height, float canvasWidth) {
    const float side = height / static_cast<float>(rows);
    // The cast drops a column that fits only in part: 8 rows in a height of 750 give a side of
    // 93.75, and a canvas 800 wide takes 780 / 93.75 = 8.32, so 8 columns.
    return {static_cast<int>((canvasWidth - kSideMargins) / side), rows, side};
}

GridGeometry GridGeometry::Fitting(int columns, int rows, float height, float canvasWidth) {
    float side = height / static_cast<float>(rows);
    if (columns > 0) side = std::min(side, (canvasWidth - kSideMargins) / static_cast<float>(columns));
    return {columns, rows, side};
}

bool GridGeometry::Contains(Vec2 point) const {
    return point.x > 0 && point.x < Size().x && point.y > 0 && point.y < Size().y;
}

IVec2 GridGeometry::CellUnder(Vec2 point) const {
    const auto index = [this](float distance, int count) {
        // With a side of 100, a distance of 130 gives 1.8, rounds to 2 and becomes index 1. The
        // clamp moves outside points to the nearest border cell and needs a count of at least 1.
        return std::clamp(RoundToInt((distance + cellSide / 2) / cellSide) - 1, 0, count - 1);
    };
    return {index(point.x, columns), index(point.y, rows)};
}

std::vector<IVec2> GridGeometry::CellsInLineWith(IVec2 first) const {
    std::vector<IVec2> cells;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const bool diagonal = std::abs(x - first.x) == std::abs(y - first.y);
            if (x == first.x || y == first.y || diagonal) cells.emplace_back(x, y);
        }
    }
    return cells;
}

IVec2 GridGeometry::Closest(std::span<const IVec2> cells, Vec2 point) const {
    // The result is dereferenced, so the cells must not be empty.
    return *std::min_element(cells.begin(), cells.end(), [&](IVec2 a, IVec2 b) {
        return Length(ModelToWorld(a) - point) < Length(ModelToWorld(b) - point);
    });
}

std::vector<IVec2> PathBetween(IVec2 first, IVec2 last) {
    const IVec2 span = last - first;
    const IVec2 step{Sign(span.x), Sign(span.y)};
    std::vector<IVec2> path;
    // The longer span sets the number of steps: (2, 5) to (5, 2) steps by (1, -1) through four
    // cells.
    for (int i = 0; i <= std::max(std::abs(span.x), std::abs(span.y)); ++i) path.push_back(first + step * i);
    return path;
}

Vec2 Rotate(Vec2 vector, float radians) {
    return Affine::From({}, radians * kDegreesPerRadian, Vec2(1))(vector);
}

Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float radians) {
    return pivot + Rotate(point - pivot, radians);
}

}  // namespace glimmora
