/*
 * Turns a number of objects into one matrix each, which scales a unit shape to a cell and moves it
 * to the cell's centre. A layout settles the cell counts, checks that they hold every object, and
 * only then measures the cells, since both later steps read `divisions`. The setters only store
 * state for the next layout, and the last one to set `fitSize` decides how cells are sized.
 */
#include "core/spatial/grid_layout_3d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

namespace glimmora {

GridLayout3D& GridLayout3D::Fix(int axis, int count) {
    // A negative count becomes 0, which leaves the grid no room, so the next layout throws.
    divisions[axis] = std::max(count, 0);
    fixedDivisions[axis] = true;
    return *this;
}

GridLayout3D& GridLayout3D::SetDivisions(glm::ivec3 counts) {
    return SetNXDivision(counts.x).SetNYDivision(counts.y).SetNZDivision(counts.z);
}

GridLayout3D& GridLayout3D::SetCellSize(glm::vec3 size) {
    cellSize = size;
    return SetFitSize(false);
}

GridLayout3D& GridLayout3D::SetSpacing(glm::vec3 gap) {
    spacing = gap;
    return SetFitSize(false);
}

GridLayout3D& GridLayout3D::SetSpacingPercent(glm::vec3 fraction) {
    spacingPercent = fraction;
    return SetFitSize(true);
}

GridLayout3D& GridLayout3D::SetFitSize(bool fit) {
    fitSize = fit;
    return *this;
}

std::vector<glm::mat4> GridLayout3D::GetLayoutOrder(std::span<const glm::vec3> scales) {
    return GetLayoutOrder(static_cast<int>(scales.size()));
}

std::vector<glm::mat4> GridLayout3D::GetLayoutOrder(int nObject) {
    if (nObject <= 0)
        throw std::invalid_argument(fmt::format("nObject ({}) must be greater than 0", nObject));
    ChooseDivisions(nObject);
    if (MaxCapacity() < nObject) {
        throw std::invalid_argument(fmt::format(
            "Too many objects ({}) for capacity ({}). Consider removing the FixedDivision from one axis",
            nObject, MaxCapacity()));
    }

    const Cells cells = MeasureCells();
    std::vector<glm::mat4> placements;
    for (int i = 0; i < nObject; ++i) {
        // With divisions (2, 2, 3), object 7 goes to x = 7 / 6 = 1, y = 7 / 3 % 2 = 0, z = 7 % 3 =
        // 1. The capacity check has ruled out a zero divisor.
        const glm::vec3 cell(i / (divisions.y * divisions.z), i / divisions.z % divisions.y, i % divisions.z);
        const glm::vec3 center = cells.firstCenter + cells.step * cell;
        placements.push_back(glm::scale(glm::translate(glm::mat4(1), center), cells.size));
    }
    return placements;
}

void GridLayout3D::ChooseDivisions(int nObject) {
    std::vector<int> freeAxes;
    int fixedCells = 1;
    for (const int axis : {0, 1, 2}) {
        if (fixedDivisions[axis]) {
            fixedCells *= divisions[axis];
        } else {
            freeAxes.push_back(axis);
        }
    }
    // A fixed 0 would be a zero divisor below. The caller's capacity check refuses it.
    if (freeAxes.empty() || fixedCells <= 0) return;

    // As near to a cube as the free axes can be: rounded down, then grown one at a time until all fit.
    const int freeCells = (nObject - 1) / fixedCells + 1;
    // Ten objects with y fixed at 1 need 10 free cells: the side is 3.16, so x and z start at 3,
    // and x grows to 4 for a capacity of 12.
    const float side = std::pow(static_cast<float>(freeCells), 1 / static_cast<float>(freeAxes.size()));
    for (const int axis : freeAxes) divisions[axis] = static_cast<int>(side);
    for (const int axis : freeAxes) {
        if (MaxCapacity() < nObject) ++divisions[axis];
    }
}

GridLayout3D::Cells GridLayout3D::MeasureCells() const {
    const glm::vec3 low{padding.paddingLeft, padding.paddingBottom, padding.paddingBack};
    const glm::vec3 high{padding.paddingRight, padding.paddingTop, padding.paddingFront};
    const glm::vec3 counts(divisions);
    const glm::vec3 gaps = counts - 1.0f;

    // Solves low + high + size * counts + gap * gaps = 1. Three cells with a 0.1 gap and no
    // padding give 1 / 3.2 = 0.3125, centred at -0.34375, 0 and 0.34375.
    const glm::vec3 size = fitSize ? (1.0f - low - high) / (spacingPercent * gaps + counts) : cellSize;
    const glm::vec3 gap = fitSize ? spacingPercent * size : spacing;
    const glm::vec3 extent = low + high + size * counts + gap * gaps;
    return {.size = size, .firstCenter = low + (size - extent) / 2.0f, .step = size + gap};
}

}  // namespace glimmora
