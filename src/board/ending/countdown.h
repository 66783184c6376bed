#pragma once

#include <string>

#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// The clock of a daily puzzle. It runs out one counted second after it has shown 0:00.
class Countdown {
public:
    explicit Countdown(Difficulty difficulty);

    /// Counts at most one second, so a long frame is caught up over the next ones.
    void Advance(float seconds);

    bool HasRunOut() const { return _secondsLeft < 0; }
    std::string Text() const;
    /// Since the start, in seconds.
    float Elapsed() const { return _elapsed; }

private:
    int _secondsLeft;
    float _elapsed = 0;
    /// Time gathered towards the next second.
    float _tick = 0;
};

}  // namespace glimmora
