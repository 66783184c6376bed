#include "scenes/sdk/sdk_objects.h"

#include "engine/scene/scenes.h"
#include "scenes/debug/console_window.h"
#include "scenes/debug/options_window.h"
#include "scenes/sdk/sdk_windows.h"
#include "sdk/norvik_sdk.h"
#include "sdk/services/norvik_crashlytics.h"

namespace glimmora {

void AddSdkObjects() {
    // The facade looks for the console as it is created.
    AddDebugConsole(AddDebugOptionsPanel());
    AddNoConnectionWindow();

    SceneObject& object = Scenes::Create("NorvikSdk");
    object.Add<NorvikCrashlytics>();
    object.Add<NorvikSdk>();
}

}  // namespace glimmora
