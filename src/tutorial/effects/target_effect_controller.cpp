/*
 * Works out a highlight's size frame by frame while moving through its modes, each timed from
 * zero. The last output before the closing is kept, so a highlight stopped halfway in shrinks from
 * the size it had reached.
 */
#include "tutorial/effects/target_effect_controller.h"

#include "engine/base/clock.h"

namespace glimmora {

TargetShaderOutput TargetEffectController::Apply(const TargetShaderOutput& target) {
    if (_mode == Mode::In) {
        const float progress = Advance(_data.DurationIn);
        if (progress >= 1) Enter(Mode::Stay);
        return _lastOutputBeforeRelease = Resized(target, _data.EaseIn, progress);
    }
    if (_mode == Mode::Stay) {
        // Without a duration it stays until `Stop` is called.
        if (_data.Duration > 0 && Advance(_data.Duration) >= 1) Enter(Mode::Out);
        return _lastOutputBeforeRelease = target;
    }
    // Runs from 1 down to 0: 0.2 s into a closing of 0.5 s leaves 0.6.
    const float remaining = 1 - Advance(_data.DurationOut);
    if (remaining <= 0) Enter(Mode::Idle);
    return Resized(_lastOutputBeforeRelease, _data.EaseOut, remaining);
}

void TargetEffectController::Enter(Mode mode) {
    _mode = mode;
    _timer = 0;
}

float TargetEffectController::Advance(float duration) {
    // A phase without length is over at once, and the division below never meets a zero.
    if (duration <= 0) return 1;
    _timer = std::min(_timer + Clock::Delta(), duration);
    return _timer / duration;
}

TargetShaderOutput TargetEffectController::Resized(TargetShaderOutput output, Ease ease,
                                                   float progress) const {
    output.Radius = Lerp(Vec2(_data.StartSizeX, _data.StartSizeY), output.Radius, Evaluate(ease, progress));
    return output;
}

}  // namespace glimmora
