#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

namespace glimmora {

using Vec2 = glm::vec2;
using IVec2 = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesPerRadian = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0 to 1 overshoots, as springy curves need.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The nearest integer; an exact half goes to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

constexpr int Sign(int value) {
    return (value > 0) - (value < 0);
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

/// An upright rectangle. As everywhere in the engine, y grows upwards.
struct Box {
    Vec2 min{};
    Vec2 max{};

    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box Intersection(const Box& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Box&) const = default;
};

/// Maps points of one plane to another by scaling, turning and moving them.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The map that applies `inner` first and then this one.
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }

    /// Whether everything is squashed onto a line or a point, as by a scale of zero.
    bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    /// The point that maps to `point`; zero for a flat map.
    Vec2 Unmap(Vec2 point) const;
    /// The smallest upright box around the mapped box.
    Box Bounds(const Box& box) const;
    Vec2 Scale() const { return {Length(xAxis), Length(yAxis)}; }
};

}  // namespace glimmora
