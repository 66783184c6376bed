#pragma once

#include "engine/base/math.h"

/// The device's screen. It has one size for the whole run, whatever the window does.
namespace glimmora::Display {

/// In pixels.
Vec2 Size();
/// Width over height.
float Aspect();
inline Box Bounds() {
    return {{0, 0}, Size()};
}
/// The part that no notch or rounded corner covers, in pixels from the bottom left.
Box SafeArea();

/// The safe area becomes the whole screen.
void SetSize(IVec2 size);
void SetSafeArea(const Box& area);

}  // namespace glimmora::Display
