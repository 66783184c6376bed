#pragma once

#include <algorithm>
#include <cmath>

namespace glimmora {

/// The growing waits between the retries of a failed load. Left as it is: 2, 4, 8, 16, 32, 64, 64... seconds.
class Backoff {
public:
    Backoff() = default;
    Backoff(double firstSeconds, double factor) : _firstSeconds(firstSeconds), _factor(factor) {}

    /// Counts a failure, and gives the seconds to wait after it.
    double Next() { return std::min(_firstSeconds * std::pow(_factor, _failures++), kLongestSeconds); }
    void Reset() { _failures = 0; }
    int Failures() const { return _failures; }

private:
    static constexpr double kLongestSeconds = 64;

    double _firstSeconds = 2;
    double _factor = 2;
    int _failures = 0;
};

}  // namespace glimmora
