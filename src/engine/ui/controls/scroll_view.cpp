#include "engine/ui/controls/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"

namespace glimmora {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
/// How much of the finger's travel beyond an end the content follows.
constexpr float kStretch = 0.35f;
/// The part of the view that one notch of the wheel scrolls.
constexpr float kWheelStep = 0.14f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;

/// Whether the finger has just come down on the handler, or on a control inside it.
bool IsCaught(const DragHandler& handler) {
    const std::optional<Touch>& touch = Input::Raw().touch;
    if (!touch || touch->phase != Touch::Phase::Began) return false;
    const PointerHandler* hit = Pointer::HitTest(touch->position);
    return hit && hit->FindDragHandler() == &handler;
}

}  // namespace

float ScrollView::MaxOffset() const {
    return std::max(content->Extent().y - Object().Extent().y, 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    content->rect.position.y = offset - Overshoot(offset);
    _velocity = 0;
}

void ScrollView::OnBeginDrag(Vec2 position) {
    _dragging = true;
    _grip = Offset() - LocalY(position);
    _velocity = 0;
}

void ScrollView::OnDrag(Vec2 position) {
    const float wanted = _grip + LocalY(position);
    const float offset = wanted - Overshoot(wanted) * (1 - kStretch);
    if (const float delta = Clock::RealDelta(); delta > 0) {
        _velocity = Lerp(_velocity, (offset - Offset()) / delta, 0.4f);
    }
    content->rect.position.y = offset;
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kWheelStep * Object().Extent().y);
}

void ScrollView::OnFrame() {
    if (_dragging || !content) return;
    if (IsCaught(*this)) _velocity = 0;
    const float delta = Clock::RealDelta();
    float& offset = content->rect.position.y;
    offset += _velocity * delta;

    const float overshoot = Overshoot(offset);
    const float spring = std::exp(-kSpring * delta);
    _velocity *= overshoot == 0 ? std::exp(-kFriction * delta) : spring * spring;
    offset -= std::abs(overshoot) < kRestDistance ? overshoot : overshoot * (1 - spring);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

float ScrollView::LocalY(Vec2 screenPosition) const {
    return Object().ToScreen().Unmap(screenPosition).y;
}

float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.0f, MaxOffset());
}

}  // namespace glimmora
