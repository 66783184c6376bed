/*
 * Builds, inverts and bounds affine maps held as two axis vectors and an origin, the axes carrying
 * both turn and scale.
 */
#include "engine/base/math.h"

namespace glimmora {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees / kDegreesPerRadian);
    const float sin = std::sin(degrees / kDegreesPerRadian);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Vec2 Affine::Unmap(Vec2 point) const {
    if (IsFlat()) return {};
    const Vec2 p = point - origin;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Cramer's rule; the flat test above keeps a zero determinant out of the division.
    return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / determinant;
}

Box Affine::Bounds(const Box& box) const {
    const Vec2 size = box.Size();
    // Absolute values add each axis's reach whatever its direction: a 4 by 2 box turned 90 degrees
    // gets about 2 by 4.
    return Box::Around((*this)(box.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace glimmora
