/*
 * Positions child rectangles in a stack or a grid, and sizes the container to them. Both layouts
 * first work out the room inside the padding, then give each child a bottom-left corner in it.
 * Measuring a stack reads the sizes of its children, so those must be measured before it.
 */
#include "engine/ui/layout/layout_groups.h"

namespace glimmora {
namespace {

/// The room inside the padding, measured from the object's bottom-left corner.
Box Room(const SceneObject& object, const Insets& padding) {
    return {{padding.left, padding.bottom}, object.Extent() - Vec2(padding.right, padding.top)};
}

void PlaceCorner(RectTransform& rect, Vec2 bottomLeft) {
    // With both anchors on one point, the position counts from the parent's corner. It places the
    // pivot, so a width of 100 with a pivot of 0.5 adds 50 to the corner.
    rect.anchorMin = rect.anchorMax = Anchor::kBottomLeft;
    rect.position = bottomLeft + rect.size * rect.pivot;
}

float Span(int count, float size, float spacing) {
    // There is one gap fewer than there are items: 3 cells of 100 with spacing 10 make 3 * 110 -
    // 10 = 320. Zero items would otherwise give a negative span.
    return count == 0 ? 0 : static_cast<float>(count) * (size + spacing) - spacing;
}

}  // namespace

void StackLayout::Measure() {
    const Vec2 padded{padding.left + padding.right, padding.top + padding.bottom};
    if (fitContent) Rect().size[Along()] = ContentLength() + padded[Along()];
}

void StackLayout::Arrange() {
    const int along = Along();
    const int across = 1 - along;
    const Box room = Room(Object(), padding);
    const float length = ContentLength();
    const float start = room.min[along] + (room.Size()[along] - length) * align[along];

    float used = 0;
    Object().ForEachActiveChild([&](SceneObject& child) {
        Vec2& size = child.rect.size;
        // Must come before the corner is worked out, which depends on this size.
        if (stretchChildren) size[across] = room.Size()[across];
        Vec2 corner;
        // A vertical stack runs down from the top, while corners are at the bottom. With start 0,
        // length 210 and two children of 100 with spacing 10, the corners lie at 110 and 0.
        corner[along] = axis == Axis::Horizontal ? start + used : start + length - used - size.y;
        corner[across] = room.min[across] + (room.Size()[across] - size[across]) * align[across];
        PlaceCorner(child.rect, corner);
        used += size[along] + spacing;
    });
}

float StackLayout::ContentLength() const {
    // Starting below zero cancels the surplus gap that the loop adds. With no children the
    // negative value remains, and is raised to 0 at the end.
    float length = -spacing;
    Object().ForEachActiveChild(
        [&](const SceneObject& child) { length += child.rect.size[Along()] + spacing; });
    return std::max(length, 0.0f);
}

void GridLayout::Measure() {
    int count = 0;
    Object().ForEachActiveChild([&](const SceneObject&) { ++count; });
    // Rounds the rows up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. `columns` must be at
    // least 1 here and in Arrange, as both divide by it.
    Rect().size.y =
        Span((count + columns - 1) / columns, cellSize.y, spacing.y) + padding.top + padding.bottom;
}

void GridLayout::Arrange() {
    const Box room = Room(Object(), padding);
    // Centred by the full number of columns, so a row that is not full starts at the left like the
    // others.
    const Vec2 first{room.Center().x - Span(columns, cellSize.x, spacing.x) / 2, room.max.y - cellSize.y};
    int index = 0;
    Object().ForEachActiveChild([&](SceneObject& child) {
        // Rows count downwards, as y points up: index 4 in 3 columns is cell (1, -1).
        const IVec2 cell{index % columns, -(index / columns)};
        child.rect.size = cellSize;
        PlaceCorner(child.rect, first + Vec2(cell) * (cellSize + spacing));
        ++index;
    });
}

}  // namespace glimmora
