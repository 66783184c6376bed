/*
 * Checks the sizes of grids with square cells and how a touch is mapped to a cell and then to the
 * nearest cell on a straight line.
 */
#include "puzzle/board/grid_geometry.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(GridGeometry, FillsTheCanvasOrShrinksAHandMadeGridIntoIt) {
    EXPECT_EQ(GridGeometry::Filling(6, StandardGridHeight(6), 787.5f).Size(), Vec2(750, 750));
    // Cells are 780 / 14 = 55.7 wide. Fourteen would take 780 of the 787.5, but a margin of 20
    // leaves room for only 13.
    EXPECT_EQ(GridGeometry::Filling(14, StandardGridHeight(14), 787.5f).columns, 13);
    EXPECT_EQ(StandardGridHeight(8), 750);
    EXPECT_EQ(StandardGridHeight(9), 780);
    EXPECT_EQ(GridGeometry::Fitting(8, 6, 750, 620).Size(), Vec2(600, 450));
}

TEST(GridGeometry, SnapsATouchToAStraightLine) {
    const GridGeometry grid{.columns = 6, .rows = 5, .cellSide = 100};
    // Counting from 1, the even cell wins a border: x = 200 lies between cells 2 and 3 and gives
    // index 1, y = 300 between cells 3 and 4 and gives index 3.
    EXPECT_EQ(grid.CellUnder({200, 300}), IVec2(1, 3)) << "A border rounds to the even side.";
    EXPECT_EQ(grid.CellUnder({599, 1}), IVec2(5, 0));

    const std::vector<IVec2> line = grid.CellsInLineWith({0, 0});
    EXPECT_EQ(grid.Closest(line, grid.ModelToWorld({4, 1})), IVec2(4, 0));
    EXPECT_EQ(grid.Closest(line, grid.ModelToWorld({2, 1})), IVec2(1, 1)) << "Of two, the earlier.";
    // The diagonal ends at (4, 4), as there are only five rows.
    EXPECT_EQ(grid.Closest(line, grid.ModelToWorld({5, 4})), IVec2(4, 4));
}

}  // namespace
}  // namespace glimmora
