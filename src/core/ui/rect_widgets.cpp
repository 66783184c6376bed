/*
 * Three components that set rectangles anew each frame: one wraps a box around others, one springs
 * a target towards a clamped point, and one keeps a square by its anchors.
 */
#include "core/ui/rect_widgets.h"

#include <optional>

#include <glm/common.hpp>

#include "engine/base/clock.h"
#include "engine/platform/display.h"
#include "engine/scene/scene_object.h"

namespace glimmora {
namespace {

// Shifts the object's own box by its pivot's place in the parent, or in the display when there is
// no parent.
Box BoxInParent(const SceneObject& object) {
    const Box parent = object.Parent() ? object.Parent()->LocalBox() : Display::Bounds();
    const Vec2 pivot = object.rect.ToParent(parent).origin;
    const Box own = object.LocalBox();
    return {pivot + own.min, pivot + own.max};
}

/// Advances a critically damped spring by `seconds`. It stops at the goal rather than pass it.
void StepSpring(float& value, float& velocity, float goal, float smoothTime, float seconds) {
    constexpr float kShortestSmoothTime = 0.001f;
    // From 0 at rest towards 10, with a smooth time of 2 and a step of 1 second: rate 1, decay
    // 0.368, drift -10, after -7.36, so the value becomes 2.64 and the velocity 3.68.
    const float rate = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-rate * seconds);
    const float before = value - goal;
    const float drift = (velocity + rate * before) * seconds;
    const float after = (before + drift) * decay;
    // Zero or a change of sign means that the goal was reached or passed. A value already at its
    // goal also loses its velocity.
    const bool arrived = before * after <= 0;
    value = arrived ? goal : goal + after;
    velocity = arrived ? 0 : (velocity - rate * drift) * decay;
}

}  // namespace

void EncapsulateRectTransform::Wrap() {
    // Starts empty rather than as a box at the origin, which would stretch the result to include
    // the origin.
    std::optional<Box> all;
    for (const auto& child : children) {
        if (!child) continue;
        const Box box = BoxInParent(*child);
        all = all ? Box{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    if (!all) return;
    Rect().position = all->Center();
    Rect().size = all->Size();
}

void FollowPositionInsideRectTransform::OnFrame() {
    if (!area || !target) return;
    const Box bounds = area->ScreenBounds();
    const Vec2 targetSize = target->ScreenBounds().Size();
    const Vec2 inside = glm::clamp(_targetedPosition, bounds.min, bounds.max);
    Vec2 position = target->ScreenPosition();
    for (const int axis : {0, 1}) {
        // Where the area is too small, the goal is the present position, so the spring stops at
        // once.
        const float wanted = bounds.Size()[axis] < targetSize[axis] ? position[axis] : inside[axis];
        StepSpring(position[axis], _velocity[axis], wanted, damping, Clock::Delta());
    }
    target->SetScreenPosition(position);
}

void PreserveAspectRatioFitScreen::Fit() {
    const Vec2 screen = Display::Size();
    // On 1920 by 1080 this is -0.21875, so the anchors span 0.21875 to 0.78125, which is 1080
    // pixels. On a screen taller than wide it is positive, and the square passes both sides.
    const float overhang = (screen.y - screen.x) / (2 * screen.x);
    Rect().anchorMin = {-overhang, 0};
    Rect().anchorMax = {1 + overhang, 1};
    Rect().size = {};
}

}  // namespace glimmora
