#pragma once

#include <cstdint>

#include "geometry.h"

namespace glimmora::backgrounds {

/// A tiny congruential generator: the standard distributions differ between libraries, and designs must not.
/// For the same reason, never draw twice in one call's arguments, whose order is up to the compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15) {}

    double Between(double low, double high) {
        _state = _state * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<double>(_state >> 32) * 0x1p-32;
    }

    bool Chance(double probability) { return Between(0, 1) < probability; }

    Point Inside(Box box) { return {box.left + Between(0, box.width), box.top + Between(0, box.height)}; }

private:
    std::uint64_t _state;
};

}  // namespace glimmora::backgrounds
