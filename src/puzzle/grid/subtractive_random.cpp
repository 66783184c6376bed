/*
 * Fills a table of 55 numbers from the seed, mixes it in four rounds and then draws each number as
 * the difference of two entries, storing it over the first. Both indices advance with every draw,
 * so a result depends on how many draws came before it.
 */
#include "puzzle/grid/subtractive_random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace glimmora {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedBase = 161803398;
constexpr int kSeedStride = 21;
constexpr int kWarmUpRounds = 4;
constexpr int kWarmUpLag = 30;

/// Large seeds overflow here, and the wrapped result is part of their sequence.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest int has no positive counterpart for abs, so that seed uses the largest int.
    const std::int32_t magnitude =
        seed == std::numeric_limits<std::int32_t>::min() ? kModulus : std::abs(seed);
    std::int32_t previous = kSeedBase - magnitude;
    std::int32_t current = 1;
    _state[kStateSize] = previous;
    for (int i = 1; i < kStateSize; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on reach each of 1 to 54 once.
        const int slot = kSeedStride * i % kStateSize;
        _state[slot] = current;
        current = Subtract(previous, current);
        previous = _state[slot];
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kStateSize; ++i) {
            _state[i] = Subtract(_state[i], _state[1 + (i + kWarmUpLag) % kStateSize]);
        }
    }
}

std::int32_t SubtractiveRandom::InternalSample() {
    _next = _next % kStateSize + 1;
    _lagged = _lagged % kStateSize + 1;
    const std::int32_t sample = Subtract(_state[_next], _state[_lagged]);
    // The largest value is lowered by one to keep the fraction in Next below 1, and with it max
    // out of reach.
    return _state[_next] = sample == kModulus ? kModulus - 1 : sample;
}

int SubtractiveRandom::Next(int min, int max) {
    if (min > max) throw std::out_of_range("The minimum of a random range is greater than its maximum");
    const double sample = InternalSample() * (1.0 / kModulus);
    // Widened before subtracting, since the distance can exceed an int.
    const auto range = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(static_cast<std::int64_t>(sample * range) + min);
}

}  // namespace glimmora
