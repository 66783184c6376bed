#include "engine/base/random.h"

#include <random>

// The standard distributions differ between libraries, so the draws are scaled here.
namespace glimmora::Random {
namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Int(int min, int limit) {
    if (limit <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Real(float min, float max) {
    const float unit = static_cast<float>(generator() >> 40) * 0x1p-24f;
    return min + (max - min) * unit;
}

}  // namespace glimmora::Random
