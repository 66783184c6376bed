#pragma once

#include "engine/animation/tweens.h"
#include "engine/ui/canvas.h"

/// How the tutorial's pointers and messages come and go.
namespace glimmora::ViewFade {

inline constexpr float kSeconds = 0.75f;

inline Tween In(CanvasGroup& group) {
    group.alpha = 0;
    return Tweens::Fade(group, 1, kSeconds).Eased(Ease::OutSine);
}

/// Takes over from a fade that is under way.
inline Tween Out(CanvasGroup& group) {
    Tweens::KillAll(group);
    return Tweens::Fade(group, 0, kSeconds).Eased(Ease::OutSine);
}

}  // namespace glimmora::ViewFade
