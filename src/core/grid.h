/*
 * Keeps a two-dimensional board in one flat vector, row after row. Both index operators funnel
 * through one bounds check and one offset formula, while iteration walks the vector directly and
 * needs neither.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/base/math.h"

namespace glimmora {

/// A rectangle of values, indexed by column and row from the top left. Iteration goes row by row, and a cell
/// outside the rectangle throws `std::out_of_range`.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& value = T())
        : _width(width), _height(height), _cells(Area(width, height), value) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(IVec2 cell) const {
        return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
    }

    // `decltype(auto)` hands on exactly what the vector returns, which for `Grid<bool>` is a proxy
    // object and not a `bool&`.
    decltype(auto) operator[](IVec2 cell) { return _cells[IndexOf(cell)]; }
    decltype(auto) operator[](IVec2 cell) const { return _cells[IndexOf(cell)]; }
    decltype(auto) operator()(int x, int y) { return (*this)[{x, y}]; }
    decltype(auto) operator()(int x, int y) const { return (*this)[{x, y}]; }

    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

    bool operator==(const Grid&) const = default;

private:
    static std::size_t Area(int width, int height) {
        // Tested before the cast below, which would turn a negative number into a huge unsigned
        // one.
        if (width < 0 || height < 0) throw std::invalid_argument("A grid cannot have a negative size");
        return static_cast<std::size_t>(width) * height;
    }

    std::size_t IndexOf(IVec2 cell) const {
        if (!Contains(cell)) throw std::out_of_range("The cell lies outside the grid");
        // In a grid 5 wide, column 2 of row 3 lies at 3 * 5 + 2 = 17.
        return static_cast<std::size_t>(cell.y) * _width + cell.x;
    }

    int _width = 0;
    int _height = 0;
    std::vector<T> _cells;
};

}  // namespace glimmora
