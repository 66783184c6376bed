#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "tutorial/effects/screen_rect.h"

namespace glimmora {

class Target;

/// Yields the rectangle of a `Target` by asking that target's own provider. When that leads back to this
/// one, the loop is reported and there is no rectangle.
class TargetRectProvider : public RectProvider {
public:
    void Initialize(Target& target);
    std::optional<ScreenRect> TryGetScreenRect() const override;

protected:
    Ref<Target> _target;

private:
    mutable bool _isAsking = false;
    mutable bool _hasLooped = false;
};

/// Measures the target's object, while that is active.
class TargetCanvasRectProvider : public TargetRectProvider {
public:
    /// When set, this object is measured instead.
    Ref<SceneObject> areaOverride;

    std::optional<ScreenRect> TryGetScreenRect() const override;
};

/// Measures nothing itself, so it cannot serve as the provider of the target that it stands for.
class TargetWorldRectProvider : public TargetRectProvider {};

/// Gives highlights the place of its object on the screen.
class Target : public Component {
public:
    std::shared_ptr<TargetRectProvider> targetRectProvider = std::make_shared<TargetCanvasRectProvider>();

    std::optional<ScreenRect> TryGetScreenRect() const;

protected:
    void OnCreate() override;
};

}  // namespace glimmora
