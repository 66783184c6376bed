#pragma once

#include <cstdint>

/// The one source of chance, so that a seed replays a run. Main thread only.
namespace glimmora::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `limit`; `min` when that range is empty.
int Int(int min, int limit);
float Real(float min, float max);

}  // namespace glimmora::Random
