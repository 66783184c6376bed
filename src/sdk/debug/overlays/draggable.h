#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace glimmora {

/// Lets a finger move its object about the screen, so that a tester can put it out of the way. The object
/// needs a pointer handler too. The game does not see the finger while it drags.
class Draggable : public Component, public DragHandler {
public:
    void OnBeginDrag(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag() override { _capture->SetEnabled(false); }

private:
    void OnCreate() override;
    void OnDisable() override { OnEndDrag(); }

    Ref<InputCapture> _capture;
    /// From the finger to the object, in pixels.
    Vec2 _grip{};
};

}  // namespace glimmora
