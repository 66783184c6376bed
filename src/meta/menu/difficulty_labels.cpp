#include "meta/menu/difficulty_labels.h"

#include <fmt/format.h>

#include "engine/platform/display.h"

namespace glimmora {

int GetWidthOfGrid(int height) {
    constexpr float kCanvasHeight = 1400;
    constexpr float kSideMargins = 20;
    const float gridHeight = height < 9 ? 750 : 780;
    const float cellSide = gridHeight / static_cast<float>(height);
    return static_cast<int>((Display::Aspect() * kCanvasHeight - kSideMargins) / cellSide);
}

std::string GridSizeText(Difficulty difficulty) {
    const int rows = static_cast<int>(difficulty);
    return fmt::format("{}x{}", GetWidthOfGrid(rows), rows);
}

}  // namespace glimmora
