#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "meta/wheel/spin_allowance.h"

namespace glimmora {

/// On the menu's wheel button: a dot and a hop now and then while a spin is free, else the time until one is.
/// It never begins a new period; the wheel's screen does.
class WheelIcon : public Component {
public:
    Ref<SceneObject> countdownText;
    Ref<Label> countdownLabel;
    Ref<SceneObject> notif;
    Ref<SceneObject> luckyWheelBtn;
    /// The height of a hop, over its second.
    Curve bounceAC;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Lift(0); }
    Routine Bounce();
    void Lift(float height);

    SpinAllowance _allowance;
    RoutineHandle _bounce;
    float _lift = 0;
};

}  // namespace glimmora
