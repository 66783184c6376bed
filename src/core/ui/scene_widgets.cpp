/*
 * Small components that each do one job as their object is created or starts.
 */
#include "core/ui/scene_widgets.h"

#include "engine/animation/tweens.h"
#include "engine/platform/host.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace glimmora {

void DisplayApplicationVersion::OnStart() {
    text->text = "v" + Host::Version();
}

void TriggerActionOnAwake::OnCreate() {
    // Without a positive delay the action runs inside `OnCreate` itself, before any `OnStart` of
    // this object.
    if (delay <= 0) return action.Raise();
    Tweens::Call(*this, delay, [this] { action.Raise(); }).Unscaled();
}

void DontDestroyOnLoad::OnCreate() {
    Object().KeepAcrossLoads();
}

}  // namespace glimmora
