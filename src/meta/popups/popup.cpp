/*
 * Animates the panel through one sequence at a time, held in _motion. The object stays active
 * while it fades out and is hidden only when that motion completes, so an Open during the fade is
 * ignored.
 */
#include "meta/popups/popup.h"

#include "engine/animation/tweens.h"
#include "engine/ui/canvas.h"

namespace glimmora {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kMoveSeconds = 0.25f;
constexpr float kOpeningScale = 0.7f;
constexpr float kClosingRise = 350;

CanvasGroup& GroupOf(SceneObject& panel) {
    auto* group = panel.GetInChildren<CanvasGroup>();
    return group ? *group : panel.Add<CanvasGroup>();
}

}  // namespace

void Popup::Open() {
    if (IsOpened()) return;
    Object().SetActive(true);
    // Undoes the rise of 350 that the last closing left behind.
    Rect().position = {};
    Rect().scale = Vec2(kOpeningScale);
    _motion = Sequence(*this)
                  .Append(Tweens::Fade(GroupOf(Object()), 1, kFadeSeconds).Eased(Ease::InOutSine))
                  .Join(Tweens::Scale(Object(), 1, kMoveSeconds).Eased(Ease::OutBack));
}

void Popup::Close() {
    // The exchange marks the closing and returns the earlier mark, so a second Close cannot
    // restart the fade.
    if (!IsOpened() || std::exchange(_closing, true)) return;
    _motion.Kill();
    GroupOf(Object()).blocksTouches = false;
    _motion =
        Sequence(*this)
            .Append(Tweens::Fade(GroupOf(Object()), 0, kFadeSeconds).Eased(Ease::InQuad))
            .Join(
                Tweens::MoveY(Object(), Rect().position.y + kClosingRise, kMoveSeconds).Eased(Ease::InQuad));
    _motion.OnComplete([this] {
        _closing = false;
        // The group outlives the closing, so without this the next opening would ignore touches.
        GroupOf(Object()).blocksTouches = true;
        Object().SetActive(false);
    });
}

void Popup::OnDisable() {
    // Hidden at once by someone else: what is left of the motion must not spoil the next opening.
    _motion.Complete();
}

}  // namespace glimmora
