#pragma once

#include "engine/scene/scene_object.h"
#include "meta/animation/a_screen_animation.h"

namespace glimmora {

/// The intro of a popup that presents a reward. The popup cannot be dismissed until it has ended.
class WinPopupAnimation : public AScreenAnimation {
public:
    /// Has an image, which fades in, and the button that dismisses the popup.
    Ref<SceneObject> background;
    /// These fly up from below the screen, one after another.
    std::vector<Ref<SceneObject>> rewardUI;
    /// These grow in together.
    std::vector<Ref<SceneObject>> particleUI;

private:
    void OnCreate() override;
    void Animate() override;

    /// As the builder left them; an interrupted intro leaves others behind.
    float _backgroundAlpha = 1;
    std::vector<float> _rewardHeights;
};

}  // namespace glimmora
