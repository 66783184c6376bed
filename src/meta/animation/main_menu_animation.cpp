/*
 * Places the pop-ins on the base class's sequence at times counted from its start.
 */
#include "meta/animation/main_menu_animation.h"

namespace glimmora {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kStagger = 0.25f;

}  // namespace

void MainMenuAnimation::Animate() {
    seq.Insert(0, GrowIn(*title, kPopSeconds));
    // With three main buttons, these start at 0.5, 0.75 and 1 s, and the last buttons together at
    // 1.25 s.
    float start = kPopSeconds;
    for (const Ref<SceneObject>& button : mainButtons) {
        seq.Insert(start, GrowIn(*button, kPopSeconds));
        start += kStagger;
    }
    for (const Ref<SceneObject>& button : lastButtons) {
        seq.Insert(start, GrowIn(*button, kPopSeconds, Ease::OutQuad));
    }
}

}  // namespace glimmora
