#pragma once

#include <optional>

#include "engine/base/math.h"

namespace glimmora {

/// Tells a graphic at rest, which is drawn to the pixel, from one whose size is being animated, which moves
/// smoothly between pixels and makes do with the rasters at hand.
class Steadiness {
public:
    /// Takes this frame's size on the screen. True when it is the first, or the same as the last.
    bool Observe(Vec2 size) {
        const bool steady = !_last || Length(size - *_last) < kTolerance;
        _last = size;
        return steady;
    }

private:
    static constexpr float kTolerance = 1e-3f;

    std::optional<Vec2> _last;
};

}  // namespace glimmora
