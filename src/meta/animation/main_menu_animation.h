#pragma once

#include "meta/animation/a_screen_animation.h"

namespace glimmora {

/// Pops in the title, then the main buttons one by one, then the last buttons together.
class MainMenuAnimation : public AScreenAnimation {
public:
    Ref<SceneObject> title;
    std::vector<Ref<SceneObject>> mainButtons;
    std::vector<Ref<SceneObject>> lastButtons;

private:
    void Animate() override;
};

}  // namespace glimmora
