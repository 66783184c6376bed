#include "scenes/sdk/sdk_objects.h"

#include "engine/scene/scenes.h"
#include "sdk/norvik_sdk.h"
#include "sdk/services/norvik_crashlytics.h"

namespace glimmora {

void AddSdkObjects() {
    SceneObject& object = Scenes::Create("NorvikSdk");
    object.Add<NorvikCrashlytics>();
    object.Add<NorvikSdk>();
}

}  // namespace glimmora
