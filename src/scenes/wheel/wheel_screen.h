#pragma once

#include <functional>

#include "scenes/kit/buttons.h"

namespace glimmora {

/// The lucky wheel, on the standard canvas or the new layout's. It covers `parent` and starts inactive:
/// activate it to show it. Its own back button deactivates it and then calls `onBack`. Closing it at any
/// other moment loses no prize.
SceneObject& AddWheelScreen(SceneObject& parent, std::function<void()> onBack = {});

/// Gives the menu's round wheel button its dot and its bounce while a spin is free, and else its countdown.
void AddWheelIcon(const kit::ButtonParts& button);

}  // namespace glimmora
