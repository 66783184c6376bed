#pragma once

#include "engine/scene/scenes.h"

namespace glimmora {

/// Goes on to the launch scene as soon as the splash has been shown.
class SplashManager : public Component {
private:
    static constexpr int kLaunchSceneIndex = 1;

    void OnStart() override { Scenes::Load(kLaunchSceneIndex); }
};

}  // namespace glimmora
