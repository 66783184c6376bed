/*
 * Starts a new sequence at each showing, lets the subclass fill it, and remembers the full scale
 * of each object that grows in.
 */
#include "meta/animation/a_screen_animation.h"

#include <algorithm>

#include "engine/animation/tweens.h"

namespace glimmora {

void AScreenAnimation::OnEnable() {
    seq = Sequence(*this);
    Animate();
}

Tween AScreenAnimation::GrowIn(SceneObject& object, float duration, Ease ease) {
    auto known = std::ranges::find_if(_fullScales, [&](const auto& entry) { return entry.first == &object; });
    // Recorded once per object, before the next line zeroes the live scale.
    if (known == _fullScales.end()) known = _fullScales.emplace(known, object, object.rect.scale);
    object.rect.scale = {};
    return Tweens::Scale(object, known->second, duration).Eased(ease);
}

}  // namespace glimmora
