#pragma once

#include "engine/animation/curve.h"
#include "engine/async/routine.h"
#include "engine/base/clock.h"
#include "engine/scene/scene_object.h"

namespace glimmora {

inline Curve EaseInOutCurve() {
    return {{0, 0, 0}, {1, 1, 0}};
}

/// Takes an object from the scale it has to `target`, on real time and without overshoot.
inline Routine ScaleUnscaled(Ref<SceneObject> object, float target, float duration, Curve curve) {
    const Vec2 start = object->rect.scale;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Clock::RealDelta();
        object->rect.scale = Lerp(start, Vec2(target), Clamp01(curve(elapsed / duration)));
        co_await NextFrame();
    }
    object->rect.scale = Vec2(target);
}

}  // namespace glimmora
