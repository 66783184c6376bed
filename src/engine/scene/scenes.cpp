/*
 * Keeps the registered scenes and switches between them. `Load` only notes a request, and a later
 * one replaces it. `ApplyLoad` carries it out: it unloads the old scene, builds the new one,
 * raises `ActiveChanged` and then completes the tasks that `LoadAsync` handed out, which share one
 * completion.
 */
#include "engine/scene/scenes.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace glimmora::Scenes {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

std::vector<Scene> scenes;
std::optional<Scene> requested;
Completion<> nextLoad;
std::string activeName;
double loadTime = 0;

SceneObject* FindActive(SceneObject& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    SceneObject* found = object.name == name ? &object : nullptr;
    // The visit cannot be cut short, so children after a match are passed over instead.
    object.ForEachActiveChild([&](SceneObject& child) {
        if (!found) found = FindActive(child, name);
    });
    return found;
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
    scenes.push_back({std::move(name), std::move(build)});
}

bool Exists(std::string_view name) {
    return std::ranges::find(scenes, name, &Scene::name) != scenes.end();
}

void Load(std::string_view name) {
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\".", name));
    // A copy, because a later `Register` may move the elements of `scenes`.
    requested = *scene;
}

void Load(int index) {
    if (index < 0 || index >= std::ssize(scenes)) {
        throw std::invalid_argument(fmt::format("There is no scene with the index {}.", index));
    }
    requested = scenes[static_cast<std::size_t>(index)];
}

Task<> LoadAsync(int index) {
    // Comes first, so that a bad index throws before a task is handed out.
    Load(index);
    return nextLoad.GetTask();
}

const std::string& ActiveName() {
    return activeName;
}

double TimeSinceLoad() {
    return Clock::GameTime() - loadTime;
}

Event<>& ActiveChanged() {
    static Event<> changed;
    return changed;
}

void ApplyLoad() {
    if (!requested) return;
    const Scene scene = *std::exchange(requested, std::nullopt);
    // Both are taken before any handler runs, so a load requested while building or from
    // `ActiveChanged` waits for the next `ApplyLoad` with a completion of its own.
    const Completion<> load = std::exchange(nextLoad, {});

    World::Instance().UnloadScene();
    activeName = scene.name;
    loadTime = Clock::GameTime();
    {
        // Closes before `ActiveChanged` is raised, so listeners run outside the build.
        const BuildScope scope;
        Log::Guard(scene.build);
    }
    Log::Guard([] { ActiveChanged().Raise(); });
    load.Succeed();
}

SceneObject& Create(std::string name) {
    return World::Instance().CreateRoot(std::move(name));
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& root : World::Instance().Roots()) roots.push_back(root.get());
    return roots;
}

int ObjectCount() {
    return World::Instance().ObjectCount();
}

// Unlike `SceneObject::Find`, this skips inactive objects with all below them, and a root itself
// can match.
SceneObject* Find(std::string_view name) {
    for (SceneObject* root : Roots()) {
        if (SceneObject* found = FindActive(*root, name)) return found;
    }
    return nullptr;
}

Component* FindComponentIf(const std::function<bool(Component&)>& matches) {
    return World::Instance().FindComponent(matches);
}

}  // namespace glimmora::Scenes
