/*
 * Counts a daily puzzle down from 90, 120 or 180 seconds, gathering frame times in `_tick` until
 * they exceed one second.
 */
#include "board/ending/countdown.h"

#include <algorithm>

#include "meta/daily/daily_countdown.h"

namespace glimmora {
namespace {

int SecondsAllowed(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return 90;
        case Difficulty::Medium: return 120;
        default: return 180;
    }
}

}  // namespace

Countdown::Countdown(Difficulty difficulty) : _secondsLeft(SecondsAllowed(difficulty)) {}

void Countdown::Advance(float seconds) {
    _elapsed += seconds;
    _tick += seconds;
    if (_tick <= 1) return;
    // The rest is kept: a tick of 2.5 leaves 1.5, so the next frame counts another second.
    _tick -= 1;
    --_secondsLeft;
}

std::string Countdown::Text() const {
    return IntToSecondsString(std::max(_secondsLeft, 0));
}

}  // namespace glimmora
