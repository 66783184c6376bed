#pragma once

#include <cstdint>

#include "engine/async/routine.h"
#include "engine/base/ref.h"
#include "engine/scene/rect_transform.h"

namespace glimmora {

class SceneObject;

/// Behaviour attached to a scene object, which owns it.
///
/// The engine calls the `On` functions; an exception in one is logged and the frame goes on. `OnCreate`
/// comes when the object is first active, but not before the scene or template being built is complete, so
/// a builder can wire public fields after `Add`. `Object()` is not available in the constructor.
class Component : public Tracked {
public:
    /// Lets the passes that run every frame find their components without a dynamic cast.
    enum class Role : std::uint8_t { None, Canvas, Group, Clip, Graphic, Pointer, Layout };

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    RectTransform& Rect() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled, and on an object that is active with all its parents.
    bool IsRunning() const { return _running; }

    /// Runs the routine's first step now. It ends when the object becomes inactive or this component is
    /// destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Disables the component now, and removes it at the end of the frame.
    void Destroy();

protected:
    explicit Component(Role role = Role::None) : _role(role) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame` and before the object is first drawn.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to everything destroyed along with it are still valid.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    /// Makes whichever calls are due after a change of activity.
    void Refresh();

    SceneObject* _object = nullptr;
    Role _role;
    bool _enabled = true;
    bool _hasRoutines = false;
    bool _built = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
};

}  // namespace glimmora
