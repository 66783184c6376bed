#include "scenes/scene_list.h"

#include "engine/scene/scenes.h"
#include "scenes/launch/splash_scene.h"

namespace glimmora {

void RegisterScenes() {
    Scenes::Register("Splash", BuildSplashScene);
}

}  // namespace glimmora
