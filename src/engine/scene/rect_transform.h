#pragma once

#include "engine/base/math.h"

namespace glimmora {

/// Points of a rectangle, as fractions of it from the bottom left. They serve as anchors and as pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Distances inwards from the edges of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float x, float y) { return {x, x, y, y}; }
};

/// Where an object lies in its parent. The anchors span a part of the parent, often a single point; the
/// object is that span grown by `size`, with its pivot moved by `position`.
struct RectTransform {
    Vec2 position{};
    Vec2 size{};
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    /// The point that stays put when the object is scaled or turned.
    Vec2 pivot = Anchor::kCenter;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    /// A rectangle whose centre lies at `position` from one point of the parent.
    static RectTransform At(Vec2 anchor, Vec2 position, Vec2 size);
    static RectTransform Centered(Vec2 position, Vec2 size) { return At(Anchor::kCenter, position, size); }
    /// The same, but measured to its own corresponding point: top-left corner to top-left corner, say.
    static RectTransform Pinned(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent.
    static RectTransform Fill(Insets insets = {});
    /// As wide as the parent less a margin on each side, `offset` inside its top or bottom edge.
    static RectTransform TopStrip(float offset, float height, float margin = 0);
    static RectTransform BottomStrip(float offset, float height, float margin = 0);

    /// Places the bottom-left and top-right corners relative to the anchors.
    void SetOffsets(Vec2 bottomLeft, Vec2 topRight);

    /// The rectangle around the pivot, in the object's own units, for a parent whose own is `parent`.
    Box BoxIn(const Box& parent) const {
        const Vec2 extent = parent.Size() * (anchorMax - anchorMin) + size;
        return {-pivot * extent, (1.0f - pivot) * extent};
    }
    /// The point of the parent from which `position` is measured.
    Vec2 OriginIn(const Box& parent) const {
        return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    }
    Affine ToParent(const Box& parent) const {
        return Affine::From(OriginIn(parent) + position, rotation, scale);
    }
};

}  // namespace glimmora
