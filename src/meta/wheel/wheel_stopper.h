#pragma once

#include "engine/scene/scene_object.h"

namespace glimmora {

/// The pointer's flap, which hangs from its pivot. Each pin between two pieces pushes it aside in passing,
/// and it springs back.
class WheelStopper : public Component {
public:
    /// What turns, clockwise.
    Ref<SceneObject> wheel;

    /// Whether a pin touches the flap, or passed it since the last frame.
    bool IsPlay() const { return _isPlay; }

private:
    void OnStart() override { _lastRotation = wheel->rect.rotation; }
    void OnFrame() override;

    float _lastRotation = 0;
    /// Since the last pin let go, and how far it had pushed the flap.
    float _freeSeconds = 0;
    float _releaseAngle = 0;
    bool _isPlay = false;
};

}  // namespace glimmora
