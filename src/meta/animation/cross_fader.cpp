/*
 * Starts a separate fade for each listed object, skipping empty references, and returns without
 * waiting for them.
 */
#include "meta/animation/cross_fader.h"

#include "engine/animation/tweens.h"
#include "engine/ui/canvas.h"

namespace glimmora {

void CrossFader::Fade(float alpha, float duration) {
    for (const Ref<SceneObject>& object : fader) {
        if (object) Tweens::Fade(object->GetOrAdd<CanvasGroup>(), alpha, duration).Eased(ease);
    }
}

}  // namespace glimmora
