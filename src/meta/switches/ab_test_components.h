#pragma once

#include "engine/scene/scene_object.h"

namespace glimmora {

/// Shows the reveal and simplify buttons only to the players whose A/B switches have those perks.
class GameABTest : public Component {
public:
    Ref<SceneObject> revealButton;
    Ref<SceneObject> simplifyButton;

private:
    void OnCreate() override;
};

/// Destroys its object in the variant with throw-away grids; with `revert`, in the other one.
class DestroyIfGroupA : public Component {
public:
    bool revert = false;

private:
    void OnCreate() override;
};

}  // namespace glimmora
