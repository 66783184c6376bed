#pragma once

#include <array>

#include "engine/animation/ease.h"
#include "tutorial/effects/target.h"

namespace glimmora {

class ACtaPrefabView;

/// One movement of a pointer.
class ACtaTransformPrefab {
public:
    virtual ~ACtaTransformPrefab() = default;

    /// Called every frame in which the target has a rectangle.
    virtual void Transform(ACtaPrefabView& view, const Target& target, const ScreenRect& rect) = 0;
};

/// What the timer of a sweep does at the end: run on, start again, or run backwards from then on.
enum class CoverMode { Stop, Restart, Yoyo };
constexpr auto EnumNames(CoverMode) {
    return std::array{"Stop", "Restart", "Yoyo"};
}

/// Sweeps the view from one end of the target to the other. The ease is not clamped, so with the default
/// one a timer that runs on swings the view to and fro.
class CtaCoverRectTransformPrefab : public ACtaTransformPrefab {
public:
    float duration = 1;
    Ease ease = Ease::InOutSine;
    CoverMode mode = CoverMode::Stop;

    void Transform(ACtaPrefabView& view, const Target& target, const ScreenRect& rect) override;

private:
    float _timer = 0;
    float _direction = 1;
};

/// Mirrors the view's graphic when the target is so far right that the view would leave the screen.
class FlipTransformPrefab : public ACtaTransformPrefab {
public:
    void Transform(ACtaPrefabView& view, const Target& target, const ScreenRect& rect) override;
};

/// Gives the view the position and rotation of the target's object.
class MatchTransformPrefab : public ACtaTransformPrefab {
public:
    void Transform(ACtaPrefabView& view, const Target& target, const ScreenRect& rect) override;
};

/// Pulses the view's scale between 1 and 1 + `strength`.
class ScaleTransformPrefab : public ACtaTransformPrefab {
public:
    float duration = 2;
    float strength = 0.5f;

    void Transform(ACtaPrefabView& view, const Target& target, const ScreenRect& rect) override;

private:
    float _timer = 0;
};

}  // namespace glimmora
