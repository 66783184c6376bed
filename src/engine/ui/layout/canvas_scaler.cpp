/*
 * Scales a root object so that it covers the display exactly, whatever the display's size in
 * pixels.
 */
#include "engine/ui/layout/canvas_scaler.h"

#include "engine/platform/display.h"

namespace glimmora {

float CanvasScaler::PixelsPerUnit() const {
    const Vec2 ratio = Display::Size() / referenceResolution;
    // A weighted geometric mean: ratios of 1 and 4 with a match of 0.5 give 2.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Arrange() {
    const float scale = PixelsPerUnit();
    // Size and scale cancel out, so the rectangle spans the whole display.
    Rect() = RectTransform::Centered({}, Display::Size() / scale);
    Rect().scale = Vec2(scale);
}

}  // namespace glimmora
