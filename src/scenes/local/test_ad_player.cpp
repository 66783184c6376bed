/*
 * Plays a test ad as a routine that reports through events: `progressed` in each frame,
 * `becameClosable` once, and `finished` at the end. A rewarded ad calls `onWatched` just before
 * `finished`.
 */
#include "scenes/local/test_ad_player.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace glimmora {
namespace {

constexpr float kSecondsUntilClosable = 1;
constexpr float kRewardedSeconds = 3;

}  // namespace

void TestAdPlayer::OnEnable() {
    _pause.emplace();
    StartRoutine(Play());
}

Routine TestAdPlayer::Play() {
    const float duration = _ad.rewarded ? kRewardedSeconds : kSecondsUntilClosable;
    float played = 0;
    while (played < duration) {
        progressed.Raise(duration - played, played / duration);
        co_await NextFrame();
        played += Clock::RealDelta();
        if (played >= kSecondsUntilClosable && !std::exchange(_closable, true)) becameClosable.Raise();
    }
    if (_ad.rewarded) _ad.onWatched();
    finished.Raise();
}

void TestAdPlayer::OnFrame() {
    if (Input::Raw().back) Close();
}

void TestAdPlayer::Close() {
    // Taking the flag makes a second close do nothing, for instance when key and button come
    // together, so `onClosed` is called once.
    if (!std::exchange(_closable, false)) return;
    Object().Destroy();
    _ad.onClosed();
}

}  // namespace glimmora
