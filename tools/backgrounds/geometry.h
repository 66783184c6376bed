#pragma once

#include <cmath>
#include <numbers>

namespace glimmora::backgrounds {

inline constexpr double kWidth = 700;
inline constexpr double kHeight = 1400;
inline constexpr double kFullTurn = 2 * std::numbers::pi;

/// A position in the picture; y grows downwards.
struct Point {
    double x;
    double y;
};

/// An upright rectangle.
struct Box {
    double left;
    double top;
    double width;
    double height;

    constexpr bool Contains(Point point) const {
        return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height;
    }
};

/// The full-width strip between two heights.
constexpr Box Band(double top, double bottom) {
    return {0, top, kWidth, bottom - top};
}

/// The point on a circle, `turns` clockwise from three o'clock.
inline Point OnCircle(Point centre, double radius, double turns) {
    return {centre.x + radius * std::cos(turns * kFullTurn), centre.y + radius * std::sin(turns * kFullTurn)};
}

}  // namespace glimmora::backgrounds
