#include "scenes/launch/splash_scene.h"

#include "scenes/kit/widgets.h"
#include "scenes/sdk/sdk_objects.h"

namespace glimmora {

void BuildSplashScene() {
    AddSdkObjects();

    SceneObject& canvas = kit::AddCanvas("Splash");
    kit::AddBackdrop(canvas);
    kit::AddLogo(canvas, {0, 160});
}

}  // namespace glimmora
