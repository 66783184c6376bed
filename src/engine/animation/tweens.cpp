/*
 * Builds each tween from a function that runs when the tween starts, reads the present value and
 * returns the function that applies progress. Most go through `To` with a reference to the field,
 * so the field must live as long as the owner does. Angles and screen positions need steps of
 * their own.
 */
#include "engine/animation/tweens.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace glimmora::Tweens {
namespace {

/// `turn` gives the degrees to add to the rotation that the tween finds.
template <class Turn>
Tween TurnBy(SceneObject& object, Turn turn, float duration) {
    // `turn` sees the angle at the start, not the one at the time of this call.
    return {object, duration, [&angle = object.rect.rotation, turn]() -> Tween::Apply {
                return [&angle, from = angle, by = turn(angle)](float t) { angle = from + by * t; };
            }};
}

}  // namespace

Tween Value(Owner owner, float from, float to, float duration, std::function<void(float)> apply) {
    Tween::Apply step = [from, to, apply = std::move(apply)](float t) {
        // Exactly `to` at the end, without rounding; eased progress beyond 1 still goes through
        // `Lerp` and overshoots.
        apply(t == 1 ? to : Lerp(from, to, t));
    };
    return {std::move(owner), duration, [step = std::move(step)] { return step; }};
}

Tween Call(Owner owner, float delay, std::function<void()> callback) {
    // The delay is the tween's duration, with nothing to apply, so completing it is the call.
    return Tween(std::move(owner), delay, nullptr).OnComplete(std::move(callback));
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec2(to), duration);
}

Tween Scale(SceneObject& object, Vec2 to, float duration) {
    return To(object, object.rect.scale, to, duration);
}

Tween ScaleFrom(SceneObject& object, float from, float duration) {
    // The exchange sets the small or large scale now and hands the old one on as the goal.
    return Scale(object, std::exchange(object.rect.scale, Vec2(from)), duration);
}

Tween Move(SceneObject& object, Vec2 to, float duration) {
    return To(object, object.rect.position, to, duration);
}

Tween MoveX(SceneObject& object, float to, float duration) {
    // Only this one coordinate is written, so a `MoveY` can run beside it.
    return To(object, object.rect.position.x, to, duration);
}

Tween MoveY(SceneObject& object, float to, float duration) {
    return To(object, object.rect.position.y, to, duration);
}

Tween MoveOnScreen(SceneObject& object, Vec2 to, float duration) {
    return {object, duration, [&object, to]() -> Tween::Apply {
                return [&object, from = object.ScreenPosition(), to](float t) {
                    object.SetScreenPosition(Lerp(from, to, t));
                };
            }};
}

Tween Resize(SceneObject& object, Vec2 to, float duration) {
    return To(object, object.rect.size, to, duration);
}

Tween Rotate(SceneObject& object, float degrees, float duration) {
    // The remainder lies within -180 to 180: from 350 to 10 it is 20, so the rotation ends at 370,
    // which is the same angle as 10.
    return TurnBy(
        object, [degrees](float from) { return std::remainder(degrees - from, 360.0f); }, duration);
}

Tween RotateBy(SceneObject& object, float degrees, float duration) {
    // Not reduced, so 720 makes two full turns.
    return TurnBy(
        object, [degrees](float) { return degrees; }, duration);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    return To(graphic, graphic.color, to, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return To(graphic, graphic.color.a, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return To(group, group.alpha, alpha, duration);
}

}  // namespace glimmora::Tweens
