#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/particle_emitter.h"

namespace glimmora {

/// Pops buttons in one after another whenever it is shown, some with a burst of particles behind them.
class IntroAnimation : public Component {
public:
    struct PopButton {
        Ref<SceneObject> rect;
        bool withParticules = false;
    };

    /// The one that was shown last.
    static inline Ref<IntroAnimation> instance;

    /// A button that is inactive when its turn comes is skipped, and stays at scale zero.
    std::vector<PopButton> popButtons;
    Curve popCurve;
    /// Moves to each button that bursts.
    Ref<ParticleEmitter> particleSystem;
    Ref<SceneObject> profileCircle;

    Routine PopProfile();

private:
    void OnEnable() override;
    Routine PopButtons();
    Routine Pop(Ref<SceneObject> object, float perSecond);
    Routine Burst(Vec2 size, Vec2 screenPosition, int amount, float duration);
};

}  // namespace glimmora
