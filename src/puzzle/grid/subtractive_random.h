#pragma once

#include <array>
#include <cstdint>

namespace glimmora {

/// Knuth's subtractive generator. Saved progress names a grid by its seed alone, so the numbers that a seed
/// gives must never change. A seed and its negative give the same ones.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// The next number from 0 to 2147483646.
    std::int32_t InternalSample();
    /// From `min` up to but not including `max`, or `min` when they are equal; either way it takes one
    /// sample. Throws `std::out_of_range` when `min` is the greater.
    int Next(int min, int max);

private:
    static constexpr int kStateSize = 55;

    /// Counted from 1, as the method is usually written.
    std::array<std::int32_t, kStateSize + 1> _state{};
    int _next = 0;
    int _lagged = 21;
};

}  // namespace glimmora
