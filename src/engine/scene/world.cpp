/*
 * Keeps the tree of scene objects and takes their components through creation, start, frame calls
 * and destruction. Components added while a build scope is open wait in a list and are completed
 * when the outermost scope closes. Destruction has two steps: marking sets flags and fills queues,
 * and a later `Sweep` calls the listeners and then frees the memory, so pointers to doomed things
 * hold until then.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/async/orphans.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"

namespace glimmora {

BuildScope::BuildScope() {
    World::Instance().BeginBuild();
}

// Runs also when a recipe throws, so the depth goes back down and later components are not held
// back forever.
BuildScope::~BuildScope() {
    World::Instance().EndBuild();
}

World& World::Instance() {
    static World world;
    return world;
}

SceneObject& World::CreateRoot(std::string name) {
    return *_roots.emplace_back(new SceneObject(std::move(name), RectTransform::Fill(), nullptr));
}

Component* World::FindComponent(const std::function<bool(Component&)>& matches) const {
    // Doomed components stay in this list until the next sweep, so they have to be skipped here.
    for (Component* component : _components) {
        if (!component->_doomed && component->Object().IsActiveInTree() && matches(*component))
            return component;
    }
    return nullptr;
}

void World::Adopt(Component& component) {
    _components.push_back(&component);
    if (component.Object()._doomed) {
        component.Destroy();
    } else if (_buildDepth > 0) {
        // Held as a `Ref` and tested again in `EndBuild`, since the component may be gone by the
        // time the scope closes.
        _unbuilt.emplace_back(component);
    } else {
        Complete(component);
    }
}

void World::Complete(Component& component) {
    component._built = true;
    component.Refresh();
}

void World::EndBuild() {
    if (--_buildDepth > 0) return;
    // The list is emptied before the loop, so a scope opened during `Complete` fills a fresh one
    // and cannot disturb this iteration.
    for (const auto& component : std::exchange(_unbuilt, {})) {
        if (component) Complete(*component);
    }
}

void World::StartComponents() {
    // Repeats because `OnStart` may queue more components, which then start in this same call.
    while (!_unstarted.empty()) {
        for (const auto& component : std::exchange(_unstarted, {})) {
            // `_running` is tested first, so a component that is not running leaves the queue with
            // `_started` still false. The flag is set before the call, so a second entry for it
            // does nothing.
            if (component && component->_running && !std::exchange(component->_started, true)) {
                Log::Guard([&] { component->OnStart(); });
            }
        }
    }
}

template <class Call>
void World::ForEachRunning(Call call) {
    // By index, since a call may add components; those wait for the next pass.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        // Taken from the vector before the call: the vector may reallocate when components are
        // added, but the component itself stays where it is.
        Component& component = *_components[i];
        if (component._running) Log::Guard([&] { call(component); });
    }
}

void World::RunFrame() {
    ForEachRunning([](Component& component) {
        if (component._started) component.OnFrame();
    });
}

// Unlike `RunFrame`, this also reaches running components that have not started yet.
void World::NotifyPause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void World::MarkDoomed(SceneObject& object) {
    object._doomed = true;
    for (const auto& component : object._components) {
        // The exchange queues a component once, even when its object is destroyed first and the
        // parent afterwards.
        if (!std::exchange(component->_doomed, true)) Instance()._doomedComponents.push_back(component.get());
    }
    for (const auto& child : object._children) MarkDoomed(*child);
}

void World::Sweep() {
    // Goes round again when the destructors run by `FreeDestroyed` doom something more.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Everybody hears of it before anything is freed. The list grows when a listener destroys more.
        for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
            Component& component = *_doomedComponents[i];
            if (component._created) Log::Guard([&] { component.OnDestroy(); });
        }
        FreeDestroyed();
    }
}

void World::FreeDestroyed() {
    // Unlinked first and freed on return, so that destructors find the world in order.
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Declared after `objects` and therefore destroyed first, so components go before the objects
    // they were attached to.
    std::vector<std::unique_ptr<Component>> components;

    // These are plain pointers, which would dangle if they outlived the components.
    std::erase_if(_components, [](const Component* component) { return component->_doomed; });
    for (Component* component : std::exchange(_doomedComponents, {})) {
        component->Untrack();
        auto& attached = component->Object()._components;
        const auto slot = std::ranges::find(attached, component, &std::unique_ptr<Component>::get);
        components.push_back(std::move(*slot));
        attached.erase(slot);
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
        if (object) objects.push_back(object->Detach());
    }
    for (const auto& object : objects) UntrackTree(*object);
    // While their owners can still be touched by their locals.
    Orphans::DropRoutines();
    Orphans::CancelTasks();
}

void World::UntrackTree(SceneObject& object) {
    object.Untrack();
    for (const auto& child : object._children) UntrackTree(*child);
}

void World::UnloadScene() {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (!_roots[i]->_kept) _roots[i]->Destroy();
    }
    Sweep();
}

void World::DestroyEverything() {
    // Listeners may create new roots while the old ones go, so this repeats until none is left. A
    // root that stayed `_kept` would make it endless.
    while (!_roots.empty()) {
        for (const auto& root : _roots) root->_kept = false;
        UnloadScene();
    }
}

}  // namespace glimmora
