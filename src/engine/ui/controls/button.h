#pragma once

#include "engine/base/event.h"
#include "engine/ui/pointer.h"

namespace glimmora {

/// Raises `clicked` for a tap. It has no look of its own: a skin follows `stateChanged`.
class Button : public PointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    Event<> clicked;
    Event<State> stateChanged;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Also follows the canvas groups above.
    State CurrentState() const;

    void OnPress() override;
    void OnRelease() override;
    void OnTap() override;

protected:
    void OnFrame() override { ShowState(); }
    void OnEnable() override { ShowState(); }
    void OnDisable() override { OnRelease(); }
    /// After `stateChanged`, so the skin already shows the new state.
    virtual void OnStateShown() {}

private:
    void ShowState();

    bool _interactable = true;
    bool _pressed = false;
    State _shown = State::Normal;
};

}  // namespace glimmora
