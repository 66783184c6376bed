#pragma once

#include <algorithm>

namespace glimmora {

/// Beyond what play reaches, and far enough from the end of `int` to go on adding.
inline constexpr int kHighestSavedCount = 100'000'000;

/// What to believe of a count that comes from a file, which may be damaged or edited.
constexpr int SavedCount(int stored) {
    return std::clamp(stored, 0, kHighestSavedCount);
}

}  // namespace glimmora
