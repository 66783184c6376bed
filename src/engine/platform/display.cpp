/*
 * Holds the screen's size and safe area. Setting the size resets the safe area, so a narrower one
 * must be set afterwards.
 */
#include "engine/platform/display.h"

namespace glimmora::Display {
namespace {

Vec2 screenSize{1080, 1920};
Box safeArea{{0, 0}, screenSize};

}  // namespace

Vec2 Size() {
    return screenSize;
}

float Aspect() {
    return screenSize.x / screenSize.y;
}

Box SafeArea() {
    return safeArea;
}

void SetSize(IVec2 size) {
    screenSize = size;
    safeArea = Bounds();
}

void SetSafeArea(const Box& area) {
    safeArea = area;
}

}  // namespace glimmora::Display
