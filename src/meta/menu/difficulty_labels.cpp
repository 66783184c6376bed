/*
 * Uses the difficulty's enum value as the number of rows and asks the board's geometry for the
 * columns that fit the canvas of the layout in use, so the label matches the board.
 */
#include "meta/menu/difficulty_labels.h"

#include <fmt/format.h>

#include "meta/canvas_width.h"
#include "puzzle/board/grid_geometry.h"
#include "puzzle/state/game_settings_selector.h"

namespace glimmora {

int GetWidthOfGrid(int height) {
    if (GameSettingsSelector::RemoteConfigUseNewDA) {
        return GridGeometry::Filling(height, kNewLayoutGridHeight, NewLayoutCanvasWidth()).columns;
    }
    return GridGeometry::Filling(height, StandardGridHeight(height), StandardCanvasWidth()).columns;
}

std::string GridSizeText(Difficulty difficulty) {
    const int rows = static_cast<int>(difficulty);
    return fmt::format("{}x{}", GetWidthOfGrid(rows), rows);
}

}  // namespace glimmora
