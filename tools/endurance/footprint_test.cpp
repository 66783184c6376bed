/*
 * Feeds four invented courses of 200 levels through the whole reckoning, from heap bytes to
 * verdict, and compares the verdict with the expected one.
 */
#include "endurance/footprint.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/raster/raster_cache.h"

namespace glimmora {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr int kLevels = 200;

struct Opening {
    std::size_t heapBytes = 0;
    std::size_t idleTextureBytes = 0;
    long objects = 700;
};

struct Case {
    const char* name;
    /// The heap includes the idle textures.
    std::function<Opening(int level)> opening;
    /// Null for none.
    const char* growth;
};

/// Some boards open with a design's pictures still idle in the cache, and from some level on all do.
Opening HeldLater(int level, std::size_t idleBytes) {
    // The last 50 levels all hold the textures, while the first 50 include levels that do not.
    // Even the lowest figures of the two stretches therefore differ by `idleBytes`, unless these
    // are excused.
    const bool held = level >= kLevels - 60 || level % 10 == 1;
    const std::size_t idle = held ? idleBytes : 0;
    return {.heapBytes = 48 * kMegabyte + idle, .idleTextureBytes = idle};
}

TEST(Footprint, OnlyWhatTheCacheMayNotKeepCountsAsGrowth) {
    const std::vector<Case> cases{
        {"idle within the budget", [](int level) { return HeldLater(level, 3'200'000); }, nullptr},
        {"idle beyond the budget",
         [](int level) { return HeldLater(level, RasterCache::kMaxIdleBytes + 2 * kMegabyte); },
         "Memory grows."},
        {"a leak besides idle textures",
         [](int level) {
             Opening opening = HeldLater(level, 3'200'000);
             // The late stretch starts at level 150, so its lowest figure has grown by 3,000,000
             // bytes, about 2929 KB.
             opening.heapBytes += static_cast<std::size_t>(level) * 20'000;
             return opening;
         },
         "Memory grows."},
        {"objects that pile up",
         [](int level) {
             Opening opening = HeldLater(level, 0);
             // The lowest counts are 700 at level 0 and 715 at level 150, which is 5 more than the
             // tolerance of 10 allows.
             opening.objects += level / 10;
             return opening;
         },
         "Objects pile up."},
    };
    for (const Case& item : cases) {
        std::vector<Footprint> settled;
        for (int level = 0; level < kLevels; ++level) {
            const Opening opening = item.opening(level);
            settled.push_back(
                {opening.objects, CountedKilobytes(opening.heapBytes, opening.idleTextureBytes)});
        }
        const char* growth = FindGrowth(CompareStretches(settled));
        // Comparing as strings checks the words and not the addresses, and "none" stands in for
        // null, which a string cannot be made from.
        EXPECT_EQ(std::string(growth ? growth : "none"), std::string(item.growth ? item.growth : "none"))
            << item.name;
    }
}

}  // namespace
}  // namespace glimmora
