/*
 * Drives the raster cache through whole frames and mirrors its texture creations and deletions in
 * a map, so that memory use and the validity of drawn rasters can be checked without a graphics
 * device. Tests that depend on eviction or texture changes go through the fixture's frame helper;
 * the others may query the cache directly.
 */
#include "engine/render/raster/raster_cache.h"

#include <atomic>
#include <map>
#include <thread>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

/// Plays the back end, keeping track of the textures that it would hold.
class RasterCacheTest : public testing::Test {
protected:
    // The callback runs only when the cache asks for a new bitmap, so the counter tells misses
    // from reuse.
    Raster Get(int subject, float size, bool exact = true) {
        return cache.Get({{.index = subject}, size, exact}, [&](float side) {
            ++rasterized;
            return Bitmap(IVec2(RoundToInt(side)));
        });
    }

    void Frame(const std::function<std::vector<Raster>()>& paint) {
        cache.NextFrame();
        const std::vector<Raster> drawn = paint();
        cache.EndFrame();
        const TextureChanges changes = cache.TakeChanges();
        // Deletions go first so that an id deleted and created again in one frame ends up present.
        // Erasing an id that the map lacks fails the test.
        for (const TextureId texture : changes.deletions) ASSERT_EQ(textures.erase(texture), 1);
        for (const auto& [texture, size] : changes.creations) textures[texture] = size.x * size.y * 4;
        for (const Raster& raster : drawn) ASSERT_TRUE(textures.contains(raster.texture));
    }

    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const auto& [texture, size] : textures) bytes += size;
        return bytes;
    }
    int Megabytes() const { return static_cast<int>(Bytes() >> 20); }

    RasterCache cache;
    std::map<TextureId, int> textures;
    int rasterized = 0;
};

TEST_F(RasterCacheTest, AnAnimatedSizeTakesAFewRastersAndARestingOneItsOwn) {
    for (int size = 10; size <= 200; ++size) {
        const float made = Get(0, static_cast<float>(size), false).size / static_cast<float>(size);
        EXPECT_TRUE(made > 0.8f && made <= 2) << size;
    }
    EXPECT_LE(rasterized, 7);
    EXPECT_EQ(Get(0, 199).size, 199);
}

TEST_F(RasterCacheTest, MemoryStaysBoundedAndWhatIsDrawnStaysValid) {
    for (int frame = 0; frame < 300; ++frame) {
        // The negative subjects never collide with frame numbers, so they stay in use while each
        // frame adds two new rasters. Those take 250 * 250 * 4 + 500 * 500 * 4 = 1,250,000 bytes,
        // far beyond the limit after 300 frames unless old ones are dropped.
        Frame([&] { return std::vector{Get(-1, 40), Get(-2, 600), Get(frame, 250), Get(frame, 500)}; });
        ASSERT_LE(Megabytes(), 48);
    }
}

TEST_F(RasterCacheTest, AScreenLeftForOneAlreadyDrawnLeavesNoMoreThanTheBudgetIdle) {
    constexpr std::size_t kStayingBytes = 600 * 600 * 4;
    const auto staying = [&] { return std::vector{Get(0, 600)}; };
    Frame([&] { return std::vector{Get(0, 600), Get(1, 1000), Get(2, 1000), Get(3, 1000)}; });
    for (int frame = 0; frame < 3; ++frame) Frame(staying);

    // Without eviction the three abandoned rasters would leave 3 * 1000 * 1000 * 4 = 12,000,000
    // bytes idle.
    const std::size_t idle = Bytes() - kStayingBytes;
    EXPECT_LE(idle, RasterCache::kMaxIdleBytes);
    EXPECT_GT(idle, 0);
    EXPECT_EQ(cache.IdleBytes(), idle);
    EXPECT_EQ(rasterized, 4);
}

TEST_F(RasterCacheTest, ADraftStandsInUntilASlowRasterIsMadeAndAFailureIsNotLost) {
    constexpr float kFull = 1000;
    std::atomic<int> attempts = 0;
    const auto rasterize = [&, mainThread = std::this_thread::get_id()](float side) {
        // Drafts must be made on the calling thread and the full size on another, hence the atomic
        // counter.
        EXPECT_EQ(std::this_thread::get_id() == mainThread, side < kFull);
        if (side == kFull && ++attempts == 1) throw std::runtime_error("damaged");
        return Bitmap(IVec2(RoundToInt(side)));
    };
    Raster shown;
    const auto drawUntilSharp = [&] {
        // Nothing here waits for the raster; frames repeat until the full size arrives or the
        // failure is thrown out of the loop.
        while (shown.size != kFull) {
            Frame([&] { return std::vector{shown = cache.GetWithoutWaiting({{}, kFull}, rasterize)}; });
        }
    };
    EXPECT_THROW(drawUntilSharp(), std::runtime_error);
    EXPECT_GT(shown.size, 0);
    drawUntilSharp();
    EXPECT_EQ(attempts, 2);
}

TEST_F(RasterCacheTest, AFrameThatNeedsSeveralPagesKeepsThem) {
    constexpr int kSubjects = 100;
    for (int frame = 0; frame < 3; ++frame) {
        Frame([&] {
            std::vector<Raster> drawn(kSubjects);
            for (int subject = 0; subject < kSubjects; ++subject) drawn[subject] = Get(subject, 280);
            for (const Raster& a : drawn) {
                for (const Raster& b : drawn) {
                    // Rasters may share a texture only if their areas are disjoint; the address
                    // test skips comparing one with itself.
                    EXPECT_TRUE(&a == &b || a.texture != b.texture || a.uv.Intersection(b.uv).IsEmpty());
                }
            }
            return drawn;
        });
    }
    EXPECT_GT(textures.size(), 1);
    EXPECT_EQ(rasterized, kSubjects);
}

}  // namespace
}  // namespace glimmora
