#pragma once

#include "engine/animation/curve.h"
#include "engine/ui/image.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// A dialog whose card slides in from beyond the right edge while the screen dims, as the lost panel's does.
class SlidingPanel : public Panel {
public:
    Ref<Image> shade;
    Ref<SceneObject> card;
    Curve smoothEnd;

    void Open() override;

private:
    Routine SlideIn();
};

}  // namespace glimmora
