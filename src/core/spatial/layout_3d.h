#pragma once

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace glimmora {

/// Distances inwards from the faces of a box. Left, bottom and back are the low ends of x, y and z.
struct CubeOffset {
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    float paddingFront = 0;
    float paddingBack = 0;
};

/// Arranges objects in space, giving one placement matrix for each.
class Layout3D {
public:
    virtual ~Layout3D() = default;

    CubeOffset padding;

    Layout3D& SetPadding(const CubeOffset& newPadding) {
        padding = newPadding;
        return *this;
    }

    /// For objects of those sizes.
    virtual std::vector<glm::mat4> GetLayoutOrder(std::span<const glm::vec3> scales) = 0;
    virtual std::vector<glm::mat4> GetLayoutOrder(int nObject) = 0;
};

}  // namespace glimmora
