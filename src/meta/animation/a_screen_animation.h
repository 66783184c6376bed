#pragma once

#include <utility>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace glimmora {

/// Base of the intros that play whenever their screen is shown. Hiding the screen stops the intro where it
/// is.
class AScreenAnimation : public Component {
protected:
    AScreenAnimation() = default;

    /// Adds the intro's tweens to `seq`.
    virtual void Animate() {}
    /// Hides the object now, and returns the tween that grows it to the scale it had at the first showing;
    /// not to its present one, which an interrupted intro may have left at zero.
    Tween GrowIn(SceneObject& object, float duration, Ease ease = Ease::OutBack);

    void OnEnable() override;
    void OnDisable() override { seq.Kill(); }

    /// A new one for every showing.
    Sequence seq;

private:
    std::vector<std::pair<Ref<SceneObject>, Vec2>> _fullScales;
};

}  // namespace glimmora
