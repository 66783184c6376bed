#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glimmora {

/// Keeps its object wrapped around others. It should be their sibling, anchored at the parent's pivot.
/// With nothing to wrap it stays as it is.
class EncapsulateRectTransform : public Component {
public:
    std::vector<Ref<SceneObject>> children;

private:
    void OnStart() override { Wrap(); }
    void OnFrame() override { Wrap(); }

    void Wrap();
};

/// Eases `target` towards a point on the screen, keeping its pivot inside `area`. Along an axis on which
/// the area is smaller than the target, the target stays where it is.
class FollowPositionInsideRectTransform : public Component {
public:
    Ref<SceneObject> area;
    Ref<SceneObject> target;
    /// Roughly the seconds that it takes to arrive.
    float damping = 10;

    void SetTargetedPosition(Vec2 position) { _targetedPosition = position; }
    /// In screen pixels a second.
    Vec2 Velocity() const { return _velocity; }

private:
    void OnFrame() override;

    Vec2 _targetedPosition{};
    Vec2 _velocity{};
};

/// Makes its object a centred square as high as the screen. Its parent must cover the screen.
class PreserveAspectRatioFitScreen : public Component {
private:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

    void Fit();
};

}  // namespace glimmora
