/*
 * Turns the frame's raw touch and wheel input into calls on the handlers under the finger. A touch
 * starts as a press, which ends as a tap when lifted on the same handler, or becomes a drag once
 * the finger has moved far enough. One gesture is remembered between frames, so a single finger is
 * followed at a time. Hit tests rely on the drawing order: what is drawn last is asked first.
 */
#include "engine/ui/pointer.h"

#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace glimmora {
namespace {

/// How far a finger may wander before a press becomes a drag, as a part of the screen's height.
constexpr float kDragThreshold = 0.01f;

/// What the finger is doing since it came down.
struct Gesture {
    // The gesture lasts over several frames, in which game code may remove either object, so both
    // are tested again before use.
    Ref<PointerHandler> pressed;
    // Kept as a component because DragHandler is not one itself; Dragged casts back across.
    Ref<Component> dragged;
    Vec2 start{};
    bool dragging = false;
};

Gesture gesture;

DragHandler* Dragged() {
    return gesture.dragged && gesture.dragged->IsRunning() ? dynamic_cast<DragHandler*>(gesture.dragged.Get())
                                                           : nullptr;
}

void Begin(Vec2 position) {
    gesture = {.pressed = Pointer::HitTest(position), .start = position};
    if (!gesture.pressed) return;
    DragHandler* dragged = gesture.pressed->FindDragHandler();
    gesture.dragged = dynamic_cast<Component*>(dragged);
    // A touch that is caught gets no press, release or tap, but can still go on to drag.
    if (dragged && dragged->OnCatch()) {
        gesture.pressed = nullptr;
    } else {
        gesture.pressed->OnPress();
    }
}

void Hold(Vec2 position) {
    DragHandler* dragged = Dragged();
    if (!dragged) return;
    if (!gesture.dragging) {
        // On a screen 2000 pixels high, the finger has to move 20 pixels.
        if (Length(position - gesture.start) < kDragThreshold * Display::Size().y) return;
        gesture.dragging = true;
        // Emptied before the call, so that End finds nothing pressed and gives neither a second
        // release nor a tap.
        if (const auto pressed = std::exchange(gesture.pressed, {})) pressed->OnRelease();
        dragged->OnBeginDrag(position);
    }
    dragged->OnDrag(position);
}

void End(Vec2 position) {
    DragHandler* dragged = gesture.dragging ? Dragged() : nullptr;
    // The gesture is cleared before any handler is called, so their code runs with no gesture
    // pending.
    const Ref<PointerHandler> pressed = std::exchange(gesture, {}).pressed;
    if (dragged) dragged->OnEndDrag();
    if (!pressed) return;
    // Tested before OnRelease, whose code might move or hide what was pressed.
    const bool tapped = pressed == Pointer::HitTest(position);
    pressed->OnRelease();
    if (tapped) pressed->OnTap();
}

void TurnWheel(float notches, Vec2 position) {
    const PointerHandler* hit = Pointer::HitTest(position);
    if (DragHandler* handler = hit ? hit->FindDragHandler() : nullptr) handler->OnWheel(notches);
}

}  // namespace

DragHandler* PointerHandler::FindDragHandler() const {
    return Object().GetInParents<DragHandler>();
}

bool PointerHandler::GroupsAllowInteraction() const {
    bool allowed = true;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // A disabled group has no say, whatever its flag.
        object->ForEachInRole<CanvasGroup>(
            [&](const CanvasGroup& group) { allowed &= group.interactable || !group.IsEnabled(); });
    }
    return allowed;
}

// The list is filled from back to front, so its last entry is the frontmost. A handler that
// refuses the point is dropped and the next one behind it is asked. `interactable` plays no part,
// so a handler that may not be used still stops the touch.
PointerHandler* Pointer::HitTest(Vec2 position) {
    std::vector<PointerHandler*> under;
    VisitInDrawingOrder([&](const Placement& placement) {
        // The clip is in screen pixels, while the area below is in the object's units, hence the
        // unmapping. A touch margin does not reach beyond the clip.
        if (!placement.blocksTouches || !placement.clip.Contains(position)) return;
        placement.object->ForEachInRole<PointerHandler>([&](PointerHandler& handler) {
            const Box area = placement.box.Grown(handler.touchMargin);
            if (handler.IsRunning() && area.Contains(placement.toScreen.Unmap(position)))
                under.push_back(&handler);
        });
    });
    // Asked after the walk, since a filter is game code and may change the tree.
    while (!under.empty() && !under.back()->AcceptsPoint(position)) under.pop_back();
    return under.empty() ? nullptr : under.back();
}

// False as well when something in front covers the centre, or when the centre is clipped away.
bool Pointer::Reaches(const PointerHandler& handler) {
    return HitTest(handler.Object().ScreenBounds().Center()) == &handler;
}

void Pointer::Dispatch() {
    const InputFrame& input = Input::Raw();
    if (input.wheel != 0) TurnWheel(input.wheel, input.wheelPosition);
    if (!input.touch) return;
    switch (input.touch->phase) {
        case Touch::Phase::Began: return Begin(input.touch->position);
        case Touch::Phase::Held: return Hold(input.touch->position);
        case Touch::Phase::Ended: return End(input.touch->position);
    }
}

}  // namespace glimmora
