#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace glimmora {

/// Owns every scene object and drives the components' life cycle. Internal to the engine: the game uses
/// `Scenes`.
class World {
public:
    static World& Instance();

    SceneObject& CreateRoot(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    Component* FindComponent(const std::function<bool(Component&)>& matches) const;
    int ObjectCount() const { return _objectCount; }

    void BeginBuild() { ++_buildDepth; }
    void EndBuild();

    void StartComponents();
    void RunFrame();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    /// Carries out the destructions asked for so far, and those that they cause.
    void Sweep();
    /// Destroys every object but those kept across loads.
    void UnloadScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    World() = default;

    void Adopt(Component& component);
    static void Complete(Component& component);
    static void MarkDoomed(SceneObject& object);
    void FreeDestroyed();
    static void UntrackTree(SceneObject& object);
    template <class Call>
    void ForEachRunning(Call call);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    /// Every component, oldest first.
    std::vector<Component*> _components;
    std::vector<Ref<Component>> _unbuilt;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Component*> _doomedComponents;
    int _buildDepth = 0;
    int _objectCount = 0;
};

}  // namespace glimmora
