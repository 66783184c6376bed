#include "engine/async/deadline.h"

#include "engine/base/clock.h"

namespace glimmora {

Deadline::Deadline(Wait wait) : _kind(wait.kind), _time(Now() + wait.seconds), _frame(Clock::Frame()) {}

bool Deadline::IsReached() const {
    // Sixty frames of a sixtieth add up to a hair under one second.
    constexpr double kRoundingSlack = 1e-6;
    return Clock::Frame() > _frame && Now() + kRoundingSlack >= _time;
}

double Deadline::Now() const {
    return _kind == Wait::Kind::GameTime ? Clock::GameTime() : Clock::RealTime();
}

}  // namespace glimmora
