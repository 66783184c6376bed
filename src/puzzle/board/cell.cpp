/*
 * Formats a cell's grid coordinates, position and colour as one log line.
 */
#include "puzzle/board/cell.h"

#include <fmt/core.h>

namespace glimmora {

std::string Cell::ToString() const {
    return fmt::format("grid ({}, {}), pos: ({:.2f}, {:.2f}), color: {}", _x, _y, _pos.x, _pos.y, _color);
}

}  // namespace glimmora
