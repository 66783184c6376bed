/*
 * Decides when a component's handlers run: enabling and destroying set a flag, and `Refresh` then
 * compares the state that is due with the one last reported.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace glimmora {

RectTransform& Component::Rect() const {
    return _object->rect;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_doomed || !_object->IsActiveInTree()) return {};
    _hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Routines::Stop(*this);
}

void Component::Destroy() {
    if (std::exchange(_doomed, true)) return;
    World::Instance()._doomedComponents.push_back(this);
    Refresh();
}

void Component::Refresh() {
    const auto isPresent = [this] { return _built && !_doomed && _object->IsActiveInTree(); };
    if (!isPresent()) {
        // Disabling alone does not end routines; an inactive object or a destroyed component does.
        StopAllRoutines();
    } else if (!std::exchange(_created, true)) {
        Log::Guard([this] { OnCreate(); });
    }

    // Asked again: creation may have disabled or destroyed the component.
    const bool shouldRun = _enabled && isPresent();
    // The new state is stored before the handler runs, so a handler that leads back here does not
    // set off the same call again.
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun && !_started) World::Instance()._unstarted.emplace_back(this);
    Log::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace glimmora
