#pragma once

#include "engine/ui/layout/layout.h"

namespace glimmora {

/// Places the active children one after another, from the top or from the left, each at its `rect.size`.
class StackLayout : public LayoutElement {
public:
    enum class Axis { Horizontal, Vertical };

    explicit StackLayout(Axis direction = Axis::Vertical, float gap = 0) : axis(direction), spacing(gap) {}

    Axis axis;
    float spacing;
    Insets padding;
    /// Where the children lie when there is room to spare.
    Vec2 align = Anchor::kCenter;
    /// Gives every child the full breadth across the axis.
    bool stretchChildren = false;
    /// Makes its own object as long as the children need.
    bool fitContent = false;

    void Measure() override;
    void Arrange() override;

private:
    int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
    float ContentLength() const;
};

/// Places the active children in rows of equal cells from the top, centred, and makes its own object as
/// tall as they need.
class GridLayout : public LayoutElement {
public:
    int columns = 3;
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Insets padding;

    void Measure() override;
    void Arrange() override;
};

}  // namespace glimmora
