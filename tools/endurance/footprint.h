#pragma once

#include <cstddef>
#include <span>

/// How the marathon tells a leak from memory that is merely in use: by the lowest figures of stretches of
/// levels, since levels differ and a leak raises even those.
namespace glimmora {

/// What is in use when a board opens.
struct Footprint {
    long objects = 0;
    long heapKilobytes = 0;
};

/// The heap, less the idle textures that the raster cache may keep. Which pictures those are depends on the
/// screens that came before, so that the same board can open with megabytes more or less of them; what the
/// cache holds beyond its budget does count.
long CountedKilobytes(std::size_t heapBytes, std::size_t idleTextureBytes);

struct Stretches {
    std::size_t length = 0;
    /// The lowest figures of the first and of the last `length` levels.
    Footprint early;
    Footprint late;
};

/// Stretches of at most fifty levels, and no longer than half of `settled`.
Stretches CompareStretches(std::span<const Footprint> settled);

/// What grew beyond the tolerance, or null.
const char* FindGrowth(const Stretches& stretches);

}  // namespace glimmora
