/*
 * Builds the splash screen, with the SDK objects ahead of its canvas, and the title picture, a
 * logo over a backdrop, which the launch screen reuses.
 */
#include "scenes/launch/splash_scene.h"

#include "meta/launch/splash_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/sdk/sdk_objects.h"

namespace glimmora {

void BuildSplashScene() {
    AddSdkObjects();

    SceneObject& canvas = kit::AddCanvas("Splash");
    AddTitlePicture(canvas);
    canvas.Add<SplashManager>();
}

SceneObject& AddTitlePicture(SceneObject& canvas) {
    SceneObject& backdrop = kit::AddBackdrop(canvas).Object();
    kit::AddLogo(canvas, {0, 160});
    return backdrop;
}

}  // namespace glimmora
