#include "meta/menu/difficulty_labels.h"

#include <fmt/format.h>

#include "engine/platform/display.h"
#include "puzzle/board/grid_geometry.h"

namespace glimmora {

int GetWidthOfGrid(int height) {
    constexpr float kCanvasHeight = 1400;
    return GridGeometry::Filling(height, StandardGridHeight(height), Display::Aspect() * kCanvasHeight)
        .columns;
}

std::string GridSizeText(Difficulty difficulty) {
    const int rows = static_cast<int>(difficulty);
    return fmt::format("{}x{}", GetWidthOfGrid(rows), rows);
}

}  // namespace glimmora
