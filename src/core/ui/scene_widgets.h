#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace glimmora {

class Label;

/// Shows the game's version, as in "v1.0.0".
class DisplayApplicationVersion : public Component {
public:
    Ref<Label> text;

private:
    void OnStart() override;
};

/// Raises `action` once, `delay` seconds of real time after its creation, unless it is gone by then.
class TriggerActionOnAwake : public Component {
public:
    Event<> action;
    float delay = 0;

private:
    void OnCreate() override;
};

/// Makes its object survive scene loads.
class DontDestroyOnLoad : public Component {
private:
    void OnCreate() override;
};

/// A mark for an object; it has no behaviour.
class PlaySceneOverrider : public Component {};

}  // namespace glimmora
