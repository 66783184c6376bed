/*
 * Holds the animations that the pieces of a board share, as routines that scale or move an object
 * a little on each frame. Every loop is followed by the exact end value, since the last step of
 * `t` can pass the end without drawing it.
 */
#include "board/board_piece.h"

#include "engine/ui/canvas.h"

namespace glimmora {

Routine BoardPiece::BloopRect(Ref<SceneObject> object, float rate) {
    for (float t = 0; t < 1; t += rate * Clock::Delta()) {
        object->rect.scale = Vec2(_board.bloopAC(t));
        co_await NextFrame();
    }
    object->rect.scale = Vec2(1);
}

Routine BoardPiece::BloopWinRect(Ref<SceneObject> object, float delay, Curve curve) {
    constexpr Vec2 kStart{0, -800};
    // The current position becomes the target, so the object must be resting in its final place
    // when this starts.
    const Vec2 target = std::exchange(object->rect.position, kStart);
    // The start is measured from the object's own anchor, so it can lie on the screen.
    const Ref<CanvasGroup> group = object->GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    group->blocksTouches = false;
    co_await Seconds(delay);

    group->blocksTouches = true;
    for (float t = 0; t < 1; t += 2 * Clock::Delta()) {
        object->rect.position = Lerp(kStart, target, curve(t));
        group->alpha = Clamp01(2 * t);
        co_await NextFrame();
    }
    object->rect.position = target;
    group->alpha = 1;
}

Routine BoardPiece::Swell(Ref<SceneObject> object, float amount, float rate) {
    for (float t = 0; t < 2; t += rate * Clock::Delta()) {
        // Folds the run back on itself: t = 0.5 and t = 1.5 both give 0.5, with the peak at 1.
        object->rect.scale = Vec2(1 + amount * _curves.smoothStartEnd(std::min(t, 2 - t)));
        co_await NextFrame();
    }
    object->rect.scale = Vec2(1);
}

}  // namespace glimmora
