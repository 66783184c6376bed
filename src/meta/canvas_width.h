#pragma once

#include "engine/platform/display.h"

// How wide this screen is, in the units of each layout's canvas.
namespace glimmora {

inline float StandardCanvasWidth() {
    constexpr float kHeight = 1400;
    return Display::Aspect() * kHeight;
}

inline float NewLayoutCanvasWidth() {
    constexpr float kHeight = 1920;
    return Display::Aspect() * kHeight;
}

}  // namespace glimmora
