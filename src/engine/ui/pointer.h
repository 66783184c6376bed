#pragma once

#include "engine/scene/component.h"

namespace glimmora {

/// Something that a finger can drag.
class DragHandler {
public:
    /// A finger has come down on it. Returns whether that stopped a movement: such a touch presses nothing.
    virtual bool OnCatch() { return false; }
    /// Positions are screen pixels.
    virtual void OnBeginDrag(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnEndDrag() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// Makes its object's rectangle take the touches that nothing in front of it takes.
class PointerHandler : public Component {
public:
    static constexpr Role kRole = Role::Pointer;

    /// How far the touch area reaches beyond the rectangle, in the object's units.
    Vec2 touchMargin{};

    /// Return false to let a touch at that screen point through.
    virtual bool AcceptsPoint(Vec2 /*position*/) const { return true; }

    virtual void OnPress() {}
    /// The press is over: the finger was lifted, or began to drag.
    virtual void OnRelease() {}
    /// The finger was lifted on the object that it pressed, without dragging. Follows `OnRelease`.
    virtual void OnTap() {}

    /// Who gets the drags that start here: the nearest drag handler on this object or above it.
    virtual DragHandler* FindDragHandler() const;

protected:
    PointerHandler() : Component(kRole) {}

    /// Whether every canvas group above allows interaction.
    bool GroupsAllowInteraction() const;
};

/// Keeps touches from whatever lies behind it.
class TouchBlocker : public PointerHandler {};

/// Hands the finger and the wheel to the handlers on the screen.
namespace Pointer {

/// The frontmost handler that takes a touch at that screen point; null when there is none.
PointerHandler* HitTest(Vec2 position);
/// Whether a tap on its centre would reach it.
bool Reaches(const PointerHandler& handler);

/// For the frame cycle.
void Dispatch();

}  // namespace Pointer
}  // namespace glimmora
