/*
 * Polls the preferences every frame and moves one way through its phases. Watching lasts until
 * saving is found off outside a quiet scene, Telling until saving works again, the time runs out
 * or the player taps, and Done has no way out. Show and Hide make the two moves, so the notice
 * goes up at most once.
 */
#include "meta/popups/save_failure_notice.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/base/clock.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace glimmora {

void SaveFailureNotice::OnStart() {
    if (dismiss)
        dismiss->clicked.Subscribe(*this, [this] {
            if (_phase == Phase::Telling) Hide();
        });
}

void SaveFailureNotice::OnFrame() {
    switch (_phase) {
        case Phase::Watching:
            // A quiet scene only puts the news off: the phase stays Watching, so a failure that
            // persists is told in the next scene.
            if (!Prefs::IsSaving() &&
                std::ranges::find(quietScenes, Scenes::ActiveName()) == quietScenes.end())
                Show();
            break;
        case Phase::Telling:
            if (Prefs::IsSaving() || Clock::GameTime() >= _hideAt) Hide();
            break;
        case Phase::Done: break;
    }
}

void SaveFailureNotice::Show() {
    _phase = Phase::Telling;
    _hideAt = Clock::GameTime() + seconds;
    if (!notice) return;
    notice->alpha = 0;
    notice->blocksTouches = true;
    notice->Object().SetActive(true);
    _fade = Tweens::Fade(*notice, 1, fadeSeconds);
}

void SaveFailureNotice::Hide() {
    _phase = Phase::Done;
    if (!notice) return;
    // Put away, it no longer stands between the player and what it covers, though it is still fading.
    notice->blocksTouches = false;
    // The fade-in may still be running, and would pull the same alpha the other way.
    _fade.Kill();
    _fade = Tweens::Fade(*notice, 0, fadeSeconds).OnComplete([notice = notice] {
        if (notice) notice->Object().SetActive(false);
    });
}

}  // namespace glimmora
