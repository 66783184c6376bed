#pragma once

#include "tutorial/effects/effect_data.h"

namespace glimmora {

/// One highlight in the shader's coordinates.
struct TargetShaderOutput {
    /// The whole width and height, despite the name.
    Vec2 Radius{};
    Vec2 Center{};
    float Rotation = 0;
};

/// Animates one highlight: in from the start size to its target, staying there, and out again.
class TargetEffectController {
public:
    explicit TargetEffectController(const TargetControllerData& data) : _data(data) {}

    void Play() { Enter(Mode::In); }
    /// Starts going out, from where it last was, and starts afresh if it is going out already.
    void Stop() { Enter(Mode::Out); }
    /// From `Play` until it has gone out.
    bool IsRunning() const { return _mode != Mode::Idle; }

    /// Moves on by one frame, given where the target is now.
    TargetShaderOutput Apply(const TargetShaderOutput& target);

private:
    enum class Mode { Idle, In, Stay, Out };

    void Enter(Mode mode);
    /// Lets the frame's time pass, and answers with the share of `duration` that has.
    float Advance(float duration);
    TargetShaderOutput Resized(TargetShaderOutput output, Ease ease, float progress) const;

    TargetControllerData _data;
    Mode _mode = Mode::Idle;
    float _timer = 0;
    TargetShaderOutput _lastOutputBeforeRelease;
};

}  // namespace glimmora
