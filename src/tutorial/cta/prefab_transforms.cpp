/*
 * Moves, mirrors, turns or pulses a pointer view, one step per call. The timers live in the
 * movement, so one shared by two views advances twice a frame.
 */
#include "tutorial/cta/prefab_transforms.h"

#include "engine/base/clock.h"
#include "engine/platform/display.h"
#include "tutorial/cta/prefab_view.h"

namespace glimmora {

void CtaCoverRectTransformPrefab::Transform(ACtaPrefabView& view, const Target&, const ScreenRect& rect) {
    view.Object().SetScreenPosition(Lerp(rect.Left(), rect.Right(), Evaluate(ease, _timer / duration)));
    // Advanced after the view is placed, so the first call uses time zero.
    _timer += _direction * Clock::Delta();
    if (_timer < duration) return;
    if (mode == CoverMode::Restart) _timer = 0;
    if (mode == CoverMode::Yoyo) _direction = -1;
}

void FlipTransformPrefab::Transform(ACtaPrefabView& view, const Target&, const ScreenRect& rect) {
    const SceneObject& root = view.Object();
    // In pixels, and without the view's own scale, which may be pulsing.
    const float halfWidth = root.Extent().x * root.Parent()->ToScreen().Scale().x / 2;
    // On a screen 1000 wide with a half width of 100, a centre beyond 900 mirrors the graphic.
    view.Cta->rect.scale = {rect.Center.x > Display::Size().x - halfWidth ? -1 : 1, 1};
}

void MatchTransformPrefab::Transform(ACtaPrefabView& view, const Target& target, const ScreenRect&) {
    view.Object().SetScreenPosition(target.Object().ScreenPosition());
    view.Object().SetScreenRotation(target.Object().ScreenRotation());
}

void ScaleTransformPrefab::Transform(ACtaPrefabView& view, const Target&, const ScreenRect&) {
    _timer += Clock::Delta();
    // The sine is mapped from -1..1 to 0..1. With duration 2 and strength 0.5, the scale starts at
    // 1.25, reaches 1.5 at 0.5 s and 1 at 1.5 s.
    view.Rect().scale = Vec2(1 + strength * (std::sin(_timer / duration * 2 * kPi) + 1) / 2);
}

}  // namespace glimmora
