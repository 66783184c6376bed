/*
 * Checks the half turn of a grid cell by cell, and the shuffle by how often each order comes up.
 */
#include "core/array_tools.h"

#include <map>
#include <numeric>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(ArrayTools, AHalfTurnMovesEveryCellToTheOppositeOne) {
    // Covers a grid with a middle cell, which stays put, one without, a single column and an empty
    // grid.
    for (const IVec2 size : {IVec2(3, 3), IVec2(3, 2), IVec2(1, 4), IVec2(0, 2)}) {
        Grid<int> before(size.x, size.y);
        std::iota(before.begin(), before.end(), 1);
        Grid<int> after = before;
        ArrayTools::Rotate180(after);

        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) EXPECT_EQ(after(size.x - 1 - x, size.y - 1 - y), before(x, y));
        }
        EXPECT_THROW(after(size.x, 0), std::out_of_range);
    }
}

TEST(ArrayTools, ShufflingFavoursNoOrder) {
    // A fixed seed makes the counts the same in every run.
    Random::Seed(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 12000; ++i) {
        std::vector items{1, 2, 3};
        ArrayTools::Shuffle(items);
        ++counts[items];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Six orders share 12000 shuffles, so 2000 each. The standard deviation is about 41, which
    // makes 150 a wide margin that a biased shuffle would still miss.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150);
}

}  // namespace
}  // namespace glimmora
