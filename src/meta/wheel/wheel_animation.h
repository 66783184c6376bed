#pragma once

#include "meta/animation/a_screen_animation.h"

namespace glimmora {

enum class WheelType { Standard, Premium };

/// The intro of a wheel: its title letter by letter, the wheel, its buttons, and then the rest.
class WheelAnimation : public AScreenAnimation {
public:
    WheelType wheelType = WheelType::Standard;
    Ref<SceneObject> luckyTxt;
    std::vector<Ref<SceneObject>> lettersTxt;
    Ref<SceneObject> wheel;
    std::vector<Ref<SceneObject>> spinButtons;
    /// Of the standard wheel only.
    Ref<SceneObject> premiumButton;
    std::vector<Ref<SceneObject>> lastObjects;

private:
    void Animate() override;
};

}  // namespace glimmora
