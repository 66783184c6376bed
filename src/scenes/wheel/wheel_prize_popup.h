#pragma once

#include "meta/wheel/wheel_controller.h"

namespace glimmora {

/// The popup that presents a prize of `wheel`, wired to it. A tap anywhere claims the prize.
void AddWheelPrizePopup(SceneObject& screen, WheelController& wheel);

}  // namespace glimmora
