#pragma once

#include <optional>

#include "engine/base/math.h"

namespace glimmora {

/// A rectangle in screen pixels that may be turned about its centre.
struct ScreenRect {
    Vec2 Center{};
    /// Along its own edges.
    Vec2 Size{};
    /// Radians, anticlockwise.
    float Rotation = 0;

    Vec2 Direction() const { return {std::cos(Rotation), std::sin(Rotation)}; }
    /// The ends of its long axis.
    Vec2 Left() const { return Center - Direction() * Size.x / 2.0f; }
    Vec2 Right() const { return Center + Direction() * Size.x / 2.0f; }
    /// Strictly inside, as if it were not turned.
    bool Contains(Vec2 point) const {
        return std::abs(point.x - Center.x) < Size.x / 2 && std::abs(point.y - Center.y) < Size.y / 2;
    }
};

/// Says where something is on the screen now, if it is there.
class RectProvider {
public:
    virtual ~RectProvider() = default;
    virtual std::optional<ScreenRect> TryGetScreenRect() const = 0;
};

/// Yields whichever rectangle it was given last.
class DefaultRectProvider : public RectProvider {
public:
    explicit DefaultRectProvider(const ScreenRect& rect) : Rect(rect) {}

    ScreenRect Rect;

    std::optional<ScreenRect> TryGetScreenRect() const override { return Rect; }
};

}  // namespace glimmora
