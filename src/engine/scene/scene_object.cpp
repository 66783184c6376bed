/*
 * Maintains the tree of scene objects: who owns whom, what is active, and where things lie on the
 * screen. An object sits in its parent's list, or among the world's roots, and moves between lists
 * through `Detach`. Changes of activity go through `RefreshActivity`, which updates the cached
 * flags downwards and then lets the components react. `Destroy` queues and deactivates an object
 * but leaves it in its list for the world to deal with. Screen coordinates are not stored; they
 * are worked out by climbing the parents.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/display.h"
#include "engine/scene/world.h"

namespace glimmora {

// A child takes on its parent's state: inactive in the tree under an inactive parent, and already
// destroyed under a destroyed one.
SceneObject::SceneObject(std::string objectName, const RectTransform& objectRect, SceneObject* parent)
    : name(std::move(objectName)),
      rect(objectRect),
      _parent(parent),
      _activeInTree(!parent || parent->_activeInTree),
      _doomed(parent && parent->_doomed) {
    ++World::Instance()._objectCount;
}

SceneObject::~SceneObject() {
    --World::Instance()._objectCount;
}

SceneObject& SceneObject::AddChild(std::string childName, const RectTransform& childRect) {
    return *_children.emplace_back(new SceneObject(std::move(childName), childRect, this));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : _children) {
        if (!child->_doomed) children.push_back(child.get());
    }
    return children;
}

SceneObject* SceneObject::Find(std::string_view wanted) const {
    for (SceneObject* child : Children()) {
        // Depth first: a child's whole subtree is searched before the next sibling.
        if (SceneObject* found = child->name == wanted ? child : child->Find(wanted)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

void SceneObject::SetParent(SceneObject& parent) {
    // An object placed below itself would form a ring cut off from the roots, so this is ruled out
    // before anything changes.
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        if (above == this) throw std::invalid_argument("\"" + name + "\" cannot be placed inside itself.");
    }
    if (_doomed) return;
    // Must come before `_parent` changes, since `Detach` finds the owning list through it.
    auto self = Detach();
    _parent = &parent;
    parent._children.push_back(std::move(self));
    parent._doomed ? Destroy() : RefreshActivity();
}

void SceneObject::SetParentInPlace(SceneObject& parent) {
    const Affine before = ToScreen();
    const float rotation = ScreenRotation();
    SetParent(parent);
    SetScreenPosition(before.origin);
    SetScreenRotation(rotation);
    // A flat parent leaves the scale as it was. Otherwise a screen scale of 2 under a parent of 4
    // becomes 0.5.
    if (const Affine above = parent.ToScreen(); !above.IsFlat()) rect.scale = before.Scale() / above.Scale();
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = Siblings();
    // The limit is the list without this object, so the count that `BringToFront` passes, taken
    // with it, still lands at the end. Destroyed siblings that remain in the list count too.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void SceneObject::BringToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void SceneObject::SetActive(bool active) {
    // A destroyed object cannot be made active again.
    _active = active && !_doomed;
    RefreshActivity();
}

void SceneObject::Destroy() {
    if (_doomed) return;
    World::MarkDoomed(*this);
    World::Instance()._doomedObjects.emplace_back(this);
    SetActive(false);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : Children()) child->Destroy();
}

void SceneObject::KeepAcrossLoads() {
    if (_parent) return _parent->KeepAcrossLoads();
    _kept = true;
}

Affine SceneObject::ToScreen() const {
    const Affine toParent = rect.ToParent(ParentBox());
    return _parent ? _parent->ToScreen() * toParent : toParent;
}

void SceneObject::SetScreenPosition(Vec2 position) {
    const Vec2 inParent = _parent ? _parent->ToScreen().Unmap(position) : position;
    // `position` counts from the anchor point: with that at 100, a target of 130 in the parent
    // gives 30.
    rect.position = inParent - rect.OriginIn(ParentBox());
}

float SceneObject::ScreenRotation() const {
    return rect.rotation + (_parent ? _parent->ScreenRotation() : 0);
}

void SceneObject::SetScreenRotation(float degrees) {
    // Under a parent turned by 30 degrees, a wanted 90 is stored as 60.
    rect.rotation = degrees - (_parent ? _parent->ScreenRotation() : 0);
}

std::array<Vec2, 4> SceneObject::ScreenCorners() const {
    const Affine toScreen = ToScreen();
    const auto [min, max] = LocalBox();
    return {toScreen(min), toScreen({min.x, max.y}), toScreen(max), toScreen({max.x, min.y})};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    World::Instance().Adopt(attached);
    return attached;
}

void SceneObject::RefreshActivity() {
    // The whole subtree changes before any component hears of it, so that each sees a consistent tree.
    std::vector<Component*> affected;
    UpdateActivity(affected);
    // `Refresh` reads the activity anew, so if a handler changes it again, the components still
    // waiting act on the latest state.
    for (Component* component : affected) component->Refresh();
}

void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInTree);
    // What lies below depends on this flag and its own, so an unchanged flag ends the walk.
    // Activating a child of an inactive parent stops here.
    if (std::exchange(_activeInTree, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->UpdateActivity(affected);
}

Box SceneObject::ParentBox() const {
    return _parent ? _parent->LocalBox() : Display::Bounds();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Instance()._roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken out before the slot is erased; erasing first would delete this object. It
    // must be in the list.
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

}  // namespace glimmora
