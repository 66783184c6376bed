#pragma once

#include "engine/animation/curve.h"
#include "engine/ui/image.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// A dialog of the standard art: its card pops in while the screen behind it dims. It closes at once.
class PopPanel : public Panel {
public:
    Ref<Image> shade;
    Ref<SceneObject> card;
    /// The card's scale, over 0 to 1.
    Curve popCurve;
    /// How many times a second the opening would fit.
    float speed = 4;

    bool IsAnimating() const override { return _opening.IsRunning(); }
    void Open() override;

private:
    Routine Pop();

    RoutineHandle _opening;
};

}  // namespace glimmora
