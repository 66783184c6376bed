#pragma once

#include "engine/animation/curve.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// A page that slides in from the right and pushes the main page out. It sits on the parent of both, which is
/// as wide as the screen.
class SlidingPage : public Panel {
public:
    Ref<SceneObject> mainPage;
    Ref<SceneObject> page;
    /// The progress of a slide, over 0 to 1.
    Curve containerAC;

    bool IsOpened() const override { return _opened; }
    bool IsAnimating() const override { return _sliding.IsRunning(); }
    void Open() override { SlideTo(true); }
    void Close() override { SlideTo(false); }

protected:
    void OnCreate() override { Place(0); }

private:
    void SlideTo(bool opened);
    Routine Slide();
    /// From 0, with the main page in front, to 1.
    void Place(float shown);

    bool _opened = false;
    RoutineHandle _sliding;
};

}  // namespace glimmora
