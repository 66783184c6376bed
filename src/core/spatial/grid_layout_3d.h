#pragma once

#include "core/spatial/layout_3d.h"

namespace glimmora {

/// Puts objects into the cells of a box centred on the origin, filling z first, then y, then x. Each layout
/// chooses the cell counts of the axes that are not fixed, and leaves them in `divisions`.
class GridLayout3D : public Layout3D {
public:
    GridLayout3D() = default;
    /// These fix no axis.
    explicit GridLayout3D(glm::ivec3 counts) : divisions(counts) {}
    GridLayout3D(int x, int y, int z) : divisions(x, y, z) {}

    glm::bvec3 fixedDivisions{false};
    glm::ivec3 divisions{3, 1, 3};
    glm::vec3 cellSize{1};
    glm::vec3 spacing{0.1f};
    /// The gap as a fraction of the cell, when fitting.
    glm::vec3 spacingPercent{0.1f};
    /// Whether the grid fills the unit cube, in place of using `cellSize` and `spacing`.
    bool fitSize = false;

    int MaxCapacity() const { return divisions.x * divisions.y * divisions.z; }

    /// These fix the axes that they set.
    GridLayout3D& SetNXDivision(int x) { return Fix(0, x); }
    GridLayout3D& SetNYDivision(int y) { return Fix(1, y); }
    GridLayout3D& SetNZDivision(int z) { return Fix(2, z); }
    GridLayout3D& SetDivisions(glm::ivec3 counts);

    /// These two turn fitting off.
    GridLayout3D& SetCellSize(glm::vec3 size);
    GridLayout3D& SetSpacing(glm::vec3 gap);
    /// Turns fitting on.
    GridLayout3D& SetSpacingPercent(glm::vec3 fraction);
    GridLayout3D& SetFitSize(bool fit);

    /// Only their number matters: every object gets the size of a cell.
    std::vector<glm::mat4> GetLayoutOrder(std::span<const glm::vec3> scales) override;
    /// Throws for no objects, and for more than the grid holds.
    std::vector<glm::mat4> GetLayoutOrder(int nObject) override;

private:
    struct Cells {
        glm::vec3 size;
        glm::vec3 firstCenter;
        glm::vec3 step;
    };

    GridLayout3D& Fix(int axis, int count);
    void ChooseDivisions(int nObject);
    Cells MeasureCells() const;
};

}  // namespace glimmora
