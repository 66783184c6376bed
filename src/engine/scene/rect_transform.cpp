/*
 * Builds common placements by choosing anchors and working out `size` and `position` to suit.
 */
#include "engine/scene/rect_transform.h"

namespace glimmora {

RectTransform RectTransform::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.position = position, .size = size, .anchorMin = anchor, .anchorMax = anchor};
}

RectTransform RectTransform::Pinned(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.position = position, .size = size, .anchorMin = anchor, .anchorMax = anchor, .pivot = anchor};
}

RectTransform RectTransform::Fill(Insets insets) {
    RectTransform rect{.anchorMin = Anchor::kBottomLeft, .anchorMax = Anchor::kTopRight};
    // Insets of 10 all round give corners (10, 10) and (-10, -10), hence a size of (-20, -20) and
    // a position of zero.
    rect.SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return rect;
}

RectTransform RectTransform::TopStrip(float offset, float height, float margin) {
    // The pivot is the centre: offset 10 and height 40 put it 30 below the parent's top edge.
    return {{0, -offset - height / 2}, {-2 * margin, height}, Anchor::kTopLeft, Anchor::kTopRight};
}

RectTransform RectTransform::BottomStrip(float offset, float height, float margin) {
    return {{0, offset + height / 2}, {-2 * margin, height}, Anchor::kBottomLeft, Anchor::kBottomRight};
}

void RectTransform::SetOffsets(Vec2 bottomLeft, Vec2 topRight) {
    size = topRight - bottomLeft;
    position = bottomLeft + size * pivot;
}

}  // namespace glimmora
