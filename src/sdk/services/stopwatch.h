#pragma once

#include <cmath>

#include "engine/base/clock.h"

namespace glimmora {

/// Times a step of the start-up for its log line, on the engine's real clock.
class Stopwatch {
public:
    long Milliseconds() const { return std::lround((Clock::RealTime() - _start) * 1000); }

private:
    double _start = Clock::RealTime();
};

}  // namespace glimmora
