#pragma once

#include "engine/platform/host.h"

namespace glimmora {

/// Sets the frame rate that the game is played at, and how long the screen stays awake without a touch.
inline void ApplyPlayPace() {
    Host::SetTargetFrameRate(60);
    Host::SetSleepTimeout(30);
}

}  // namespace glimmora
