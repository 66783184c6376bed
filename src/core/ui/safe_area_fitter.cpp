#include "core/ui/safe_area_fitter.h"

#include "engine/platform/display.h"

namespace glimmora {

void SafeAreaFitter::Arrange() {
    // The parent gives the scale: the object's own width shrinks with every inset applied to it.
    const SceneObject* parent = Object().Parent();
    const float unitsPerPixel = parent ? parent->Extent().x / Display::Size().x : 1;
    const Box safe = Display::SafeArea();
    Rect().SetOffsets(safe.min * unitsPerPixel, (safe.max - Display::Size()) * unitsPerPixel);
}

}  // namespace glimmora
