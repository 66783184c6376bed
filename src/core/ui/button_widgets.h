#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"

namespace glimmora {

/// A button that tells whether it is interactable at every change of its state, a press included.
class InteractableEventButton : public Button {
public:
    /// For code; raised first.
    Event<bool> InteractableChanged;
    /// For the scene's wiring.
    Event<bool> OnInteractableChanged;

private:
    void OnStateShown() override;
};

/// Follows the `InteractableEventButton` on its object from its start on. Without one it does nothing.
class ButtonFollower : public Component {
protected:
    void OnStart() override;
    virtual void Apply(bool interactable) = 0;
};

/// Tints a graphic while the button is not interactable. Without a target it removes itself.
class ColorOnState : public ButtonFollower {
public:
    Ref<Graphic> target;
    Color disabledColor = kClear;

private:
    void OnStart() override;
    void Apply(bool interactable) override;

    Color _startColor;
};

/// Shows an object only while the button is interactable or, with `reverse`, only while it is not.
class EnableOnButtonState : public ButtonFollower {
public:
    Ref<SceneObject> target;
    bool reverse = false;

private:
    void Apply(bool interactable) override;
};

}  // namespace glimmora
