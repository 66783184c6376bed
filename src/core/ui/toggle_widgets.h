#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"

namespace glimmora {

/// Follows the `Toggle` on its object from its start on. Without one it does nothing.
class ToggleFollower : public Component {
protected:
    /// Shows the value at once.
    virtual void Apply(bool on) = 0;
    virtual void OnValueChanged(bool on) { Apply(on); }

private:
    void OnStart() override;
};

/// Colours a graphic by the toggle's value.
class ColorOnToggle : public ToggleFollower {
public:
    Ref<Graphic> target;
    Color onColor = kWhite;
    Color offColor{0.5f, 0.5f, 0.5f, 1};

private:
    void Apply(bool on) override;
};

/// Shows one object while the toggle is on and another while it is off. Either may be left empty.
class EnableOnToggle : public ToggleFollower {
public:
    Ref<SceneObject> enabled;
    Ref<SceneObject> disabled;

private:
    void Apply(bool on) override;
};

/// Slides an object between two anchored positions, like the knob of a switch.
class MoveOnToggle : public ToggleFollower {
public:
    Ref<SceneObject> target;
    Vec2 onPosition{};
    Vec2 offPosition{};
    float duration = 0.2f;

private:
    void Apply(bool on) override;
    void OnValueChanged(bool on) override;

    Tween _slide;
};

}  // namespace glimmora
