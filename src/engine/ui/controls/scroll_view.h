#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace glimmora {

/// Scrolls a tall child up and down by finger and wheel, with inertia and springy ends. Put a `Clip` on the
/// same object. It runs on real time, so it also works while the game is paused.
class ScrollView : public PointerHandler, public DragHandler {
public:
    /// Anchored and pivoted at its top, so that its vertical position is the distance scrolled.
    Ref<SceneObject> content;

    float Offset() const { return content->rect.position.y; }
    float MaxOffset() const;
    /// Jumps there, within the ends.
    void ScrollTo(float offset);

    bool OnCatch() override;
    void OnBeginDrag(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag() override { _dragging = false; }
    void OnWheel(float notches) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    float LocalY(Vec2 screenPosition) const;
    /// How far an offset lies outside the ends.
    float Overshoot(float offset) const;

    bool _dragging = false;
    /// The offset less the finger's height, which a drag keeps constant.
    float _grip = 0;
    float _velocity = 0;
};

}  // namespace glimmora
