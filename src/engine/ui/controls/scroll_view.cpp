#include "engine/ui/controls/scroll_view.h"

#include <utility>

#include "engine/base/clock.h"

namespace glimmora {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
/// How much of the finger's travel beyond an end the content follows.
constexpr float kStretch = 0.35f;
/// The part of the view that one notch of the wheel scrolls.
constexpr float kWheelStep = 0.14f;
/// Slower than this the content looks still, so a tap is meant for what it shows.
constexpr float kGlidingSpeed = 150;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;

}  // namespace

float ScrollView::MaxOffset() const {
    return std::max(content->Extent().y - Object().Extent().y, 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    content->rect.position.y = offset - Overshoot(offset);
    _velocity = 0;
}

bool ScrollView::OnCatch() {
    return std::abs(std::exchange(_velocity, 0)) > kGlidingSpeed;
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
