#pragma once

#include "engine/scene/scene_object.h"

namespace glimmora {

/// Holds a stripe of light beside a button, ready to sweep over it.
class ShineButton : public Component {
public:
    Ref<SceneObject> shine;

    /// Sweeps every few seconds, for ever. The game does not start it: its menu stays still.
    Routine ShiningRoutine();

private:
    void OnCreate() override;
};

}  // namespace glimmora
