#pragma once

#include "engine/animation/tween.h"
#include "engine/base/color.h"

namespace glimmora {

class CanvasGroup;
class Graphic;
class SceneObject;

/// Makers of tweens. Each goes from the value that it finds when it starts, and is owned by its target.
namespace Tweens {

/// Moves any field of `owner` to a value.
template <class T>
Tween To(Owner owner, T& field, std::type_identity_t<T> to, float duration) {
    return {std::move(owner), duration, [&field, to]() -> Tween::Apply {
                return [&field, from = field, to](float t) { field = t == 1 ? to : Lerp(from, to, t); };
            }};
}

Tween Value(Owner owner, float from, float to, float duration, std::function<void(float)> apply);
/// Calls `callback` after `delay`.
Tween Call(Owner owner, float delay, std::function<void()> callback);

Tween Scale(SceneObject& object, float to, float duration);
Tween Scale(SceneObject& object, Vec2 to, float duration);
/// Sets the scale to `from` at once, then goes back to what it was.
Tween ScaleFrom(SceneObject& object, float from, float duration);

/// These move the anchored position.
Tween Move(SceneObject& object, Vec2 to, float duration);
Tween MoveX(SceneObject& object, float to, float duration);
Tween MoveY(SceneObject& object, float to, float duration);
Tween MoveOnScreen(SceneObject& object, Vec2 to, float duration);
Tween Resize(SceneObject& object, Vec2 to, float duration);

/// Turns to an angle by the shorter way.
Tween Rotate(SceneObject& object, float degrees, float duration);
Tween RotateBy(SceneObject& object, float degrees, float duration);

Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);

}  // namespace Tweens
}  // namespace glimmora
