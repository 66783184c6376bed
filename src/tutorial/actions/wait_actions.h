#pragma once

#include "engine/base/event.h"
#include "tutorial/flow/tutorial_settings.h"

namespace glimmora {

/// Holds its step for so much real time, in a replay too.
class WaitForSeconds : public TutorialAction {
public:
    float seconds = 1;

    Task<> Process(bool isReplay) override;
};

/// Advances the tutorial when something happens. It does not hold its step, so the step's other actions
/// run, and it only ever advances the step in which it was processed. In a replay it does nothing.
class AWaitForAction : public TutorialAction, public Tracked {
public:
    /// Advances at once when the condition holds already. A wait for a mere event has no condition, so it
    /// waits only when this is off.
    bool checkInstant = true;

    Task<> Process(bool isReplay) final;

protected:
    virtual bool CheckValue() const { return true; }
    /// Subscribes a listener that calls `WaitFor`.
    virtual void Register() = 0;
    virtual void Unregister() = 0;

    void WaitFor();

private:
    int _stepIndex = -1;
};

/// Waits for an event of the whole run, whatever its arguments.
template <class... Args>
class WaitForEvent : public AWaitForAction {
protected:
    explicit WaitForEvent(Event<Args...>& event) : _event(event) {}

    void Register() override {
        _event.Subscribe(*this, [this](Args...) { WaitFor(); });
    }
    void Unregister() override { _event.Unsubscribe(*this); }

private:
    Event<Args...>& _event;
};

/// Waits until one of the scenes is open.
class WaitForSceneTransition : public WaitForEvent<> {
public:
    WaitForSceneTransition();

    /// The scenes' names.
    std::vector<std::string> values;

    std::string ToString() const override;

protected:
    bool CheckValue() const override;
};

}  // namespace glimmora
