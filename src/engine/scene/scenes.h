#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

/// The list of scenes, and the objects of the one that is open.
namespace glimmora::Scenes {

/// Adds a scene to the list; its index is its place there. `build` makes the objects with `Create`.
void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);

/// Replaces the open scene at the start of the next frame; of several requests the last one wins.
/// Throws for a scene that is not in the list.
void Load(std::string_view name);
void Load(int index);
/// The same, with a task that ends when a new scene is open.
Task<> LoadAsync(int index);

/// Empty before the first load.
const std::string& ActiveName();
/// Game time since the open scene was loaded.
double TimeSinceLoad();
/// Raised after the new scene's components were created, before they start.
Event<>& ActiveChanged();

/// For the frame cycle: carries out a requested load.
void ApplyLoad();

/// A new root object in the open scene, covering the screen.
SceneObject& Create(std::string name);
std::vector<SceneObject*> Roots();
int ObjectCount();

/// The first active object with that name; null when there is none.
SceneObject* Find(std::string_view name);

Component* FindComponentIf(const std::function<bool(Component&)>& matches);
/// The oldest component of that type on an active object; null when there is none.
template <class T>
T* FindComponent() {
    return static_cast<T*>(FindComponentIf([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
}

}  // namespace glimmora::Scenes
