#pragma once

#include <algorithm>
#include <iterator>

#include "core/grid.h"
#include "engine/base/random.h"

/// Rearranges arrays in place.
namespace glimmora::ArrayTools {

/// Turns the grid by half a turn.
template <class T>
void Rotate180(Grid<T>& grid) {
    std::reverse(grid.begin(), grid.end());
}

/// Every order is equally likely.
template <class Array>
void Shuffle(Array& items) {
    const auto first = std::begin(items);
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
        std::iter_swap(first + i, first + Random::Int(0, i + 1));
    }
}

}  // namespace glimmora::ArrayTools
