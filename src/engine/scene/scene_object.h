#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace glimmora {

/// A named rectangle in the scene's tree. It owns its children, which are drawn after it and in order, and
/// its components. Screen coordinates are pixels from the bottom left.
class SceneObject final : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    RectTransform rect;

    SceneObject& AddChild(std::string childName, const RectTransform& childRect = RectTransform::Fill());
    /// Null for a root.
    SceneObject* Parent() const { return _parent; }
    /// The children as they are now, without those that were destroyed; safe to change the tree meanwhile.
    std::vector<SceneObject*> Children() const;
    /// The first object below this one with that name, active or not; null when there is none.
    SceneObject* Find(std::string_view wanted) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Makes it the last child of `parent`. `rect` stays as it is.
    void SetParent(SceneObject& parent);
    /// The same, but it keeps its position, rotation and scale on the screen.
    void SetParentInPlace(SceneObject& parent);
    /// Moves it among its siblings; 0 is drawn first.
    void SetSiblingIndex(int index);
    void BringToFront();

    bool IsActive() const { return _active; }
    /// Active, and so are all its parents.
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    /// Deactivates the object now, and destroys it with everything below it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Makes the root of its tree survive scene loads.
    void KeepAcrossLoads();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    /// The first component of that type; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_doomed) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_doomed)
                all.push_back(found);
        }
        return all;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Looks at this object and then at everything below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (!(*child)->_doomed) found = (*child)->template GetInChildren<T>();
        }
        return found;
    }
    /// Looks at this object and then at its parents.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// For the passes that run every frame: calls `visit` for each component in the role `T::kRole`, and
    /// for each active child. `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachInRole(Visit&& visit) const {
        for (const auto& component : _components) {
            if (component->_role == T::kRole) visit(static_cast<T&>(*component));
        }
    }
    template <class Visit>
    void ForEachActiveChild(Visit&& visit) const {
        for (const auto& child : _children) {
            if (child->_active) visit(*child);
        }
    }

    /// The rectangle around the pivot, in the object's own units.
    Box LocalBox() const { return rect.BoxIn(ParentBox()); }
    /// Width and height in its own units; `rect.size` is only that when the anchors coincide.
    Vec2 Extent() const { return LocalBox().Size(); }

    Affine ToScreen() const;
    /// Of the pivot.
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 position);
    float ScreenRotation() const;
    void SetScreenRotation(float degrees);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> ScreenCorners() const;
    Box ScreenBounds() const { return ToScreen().Bounds(LocalBox()); }

private:
    friend class Component;
    friend class World;

    SceneObject(std::string objectName, const RectTransform& objectRect, SceneObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void UpdateActivity(std::vector<Component*>& affected);
    Box ParentBox() const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInTree;
    bool _doomed = false;
    bool _kept = false;
};

}  // namespace glimmora
