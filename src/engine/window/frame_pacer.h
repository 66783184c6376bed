#pragma once

#include <chrono>

namespace glimmora {

/// Sleeps between frames, so that they come at an even rate whether or not they are drawn.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last call.
    double Wait(int framesPerSecond);

private:
    using Time = std::chrono::steady_clock::time_point;

    Time _last = std::chrono::steady_clock::now();
    Time _due = _last;
};

}  // namespace glimmora
