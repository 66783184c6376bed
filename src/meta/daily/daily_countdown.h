#pragma once

#include <chrono>
#include <string>

#include "engine/base/clock.h"

namespace glimmora {

/// Counts the seconds to local midnight by frame time, and then starts on the next day.
class DailyCountdown {
public:
    explicit DailyCountdown(LocalTime now = {});

    /// Counts at most one second; the rest is kept for later frames. Returns whether it counted one.
    bool Advance(float seconds);
    /// As in "7:05:09".
    std::string Text() const;

private:
    std::chrono::seconds _timeLeft;
    float _uncounted = 0;
};

/// As in "1:05" for 65.
std::string IntToSecondsString(int seconds);

}  // namespace glimmora
