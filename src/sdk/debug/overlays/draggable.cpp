#include "sdk/debug/overlays/draggable.h"

#include <glm/common.hpp>

#include "engine/platform/display.h"
#include "engine/scene/scene_object.h"

namespace glimmora {

void Draggable::OnCreate() {
    _capture = Object().Add<InputCapture>();
    _capture->SetEnabled(false);
}

void Draggable::OnBeginDrag(Vec2 position) {
    _grip = Object().ScreenPosition() - position;
    _capture->SetEnabled(true);
}

void Draggable::OnDrag(Vec2 position) {
    // The point that the finger holds stays on the screen, so the object can always be fetched back.
    Object().SetScreenPosition(glm::clamp(position, Vec2(0), Display::Size()) + _grip);
}

}  // namespace glimmora
