/*
 * Tells a leak by setting the lowest figures of the first levels against those of the last.
 * `CompareStretches` expects heap figures that `CountedKilobytes` has already reduced, and
 * `FindGrowth` then applies the tolerances, objects first.
 */
#include "endurance/footprint.h"

#include <algorithm>

#include "engine/render/raster/raster_cache.h"

namespace glimmora {
namespace {

constexpr std::size_t kLongestStretch = 50;
/// A banner may come or go, and the saved records rightly grow with every level.
constexpr long kObjectsTolerated = 10;
constexpr long kKilobytesTolerated = 1024;

Footprint Lowest(std::span<const Footprint> stretch) {
    return {std::ranges::min(stretch, {}, &Footprint::objects).objects,
            std::ranges::min(stretch, {}, &Footprint::heapKilobytes).heapKilobytes};
}

}  // namespace

long CountedKilobytes(std::size_t heapBytes, std::size_t idleTextureBytes) {
    // Including `heapBytes` in the minimum keeps the unsigned subtraction from wrapping below
    // zero.
    const std::size_t excused = std::min({idleTextureBytes, RasterCache::kMaxIdleBytes, heapBytes});
    return static_cast<long>((heapBytes - excused) / 1024);
}

Stretches CompareStretches(std::span<const Footprint> settled) {
    // Halving keeps the stretches apart: 7 levels give 3 and 3. There must be at least two levels,
    // as each minimum needs one.
    const std::size_t length = std::min(kLongestStretch, settled.size() / 2);
    return {length, Lowest(settled.first(length)), Lowest(settled.last(length))};
}

const char* FindGrowth(const Stretches& stretches) {
    if (stretches.late.objects > stretches.early.objects + kObjectsTolerated) return "Objects pile up.";
    if (stretches.late.heapKilobytes > stretches.early.heapKilobytes + kKilobytesTolerated) {
        return "Memory grows.";
    }
    return nullptr;
}

}  // namespace glimmora
