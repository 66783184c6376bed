/*
 * Creates one runner on first use and keeps it across scene loads, so routines started on it
 * outlast a scene change.
 */
#include "sdk/connectivity/coroutine_runner.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "sdk/connectivity/internet_connection_service.h"

namespace glimmora {
namespace {

Ref<CoroutineRunner> instance;

}  // namespace

CoroutineRunner& CoroutineRunner::Instance() {
    if (!instance) {
        SceneObject& object = Scenes::Create("[CoroutineRunner]");
        object.KeepAcrossLoads();
        instance = object.Add<CoroutineRunner>();
    }
    return *instance;
}

void CoroutineRunner::OnDestroy() {
    // Only the runner in use may shut the service down. Clearing the reference lets a later
    // Instance() build a new one.
    if (instance != this) return;
    instance = nullptr;
    InternetConnectionService::Shutdown();
}

}  // namespace glimmora
