#pragma once

#include <array>

#include "engine/render/paint/painter.h"

namespace glimmora {

/// A rectangle cut by two lines each way, and the texture coordinates of its edges and of those lines.
struct NineSlice {
    std::array<Vec2, 4> lines;
    std::array<Vec2, 4> uvs;
    /// Leaves out the middle.
    bool hollow = false;

    void Paint(Painter& painter, TextureId texture, Pixel tint) const {
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                if (hollow && row == 1 && column == 1) continue;
                const auto cell = [&](const std::array<Vec2, 4>& grid) {
                    return Box{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
                };
                painter.Quad({texture}, cell(lines), cell(uvs), tint);
            }
        }
    }
};

}  // namespace glimmora
