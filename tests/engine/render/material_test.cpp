/*
 * Checks which copies and array shapes a texture array refuses and with which exception type, and
 * that refused copies leave the stored layers as they were.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/platform/resources.h"

namespace glimmora {
namespace {

TEST(TextureArray, RefusesWhatDoesNotFit) {
    const Sprite coin("Pictures/coin.svg");
    TextureArray array(coin.Size(), coin.Format(), 2);
    array.CopyLayer(1, coin);
    EXPECT_THROW(array.CopyLayer(2, coin), std::invalid_argument);
    EXPECT_THROW(array.CopyLayer(-1, coin), std::invalid_argument);
    EXPECT_THROW(array.CopyLayer(0, Sprite("Pictures/blank.svg")), std::invalid_argument);
    EXPECT_THROW(array.CopyLayer(0, Sprite("Pictures/missing.svg")), ResourceError);
    // Layer 0 still equals a default Sprite, so only the accepted copy into layer 1 was recorded.
    EXPECT_EQ(array.Layers(), (std::vector{Sprite(), coin}));

    EXPECT_THROW(TextureArray(coin.Size(), TextureFormat::Rgb24, 2).CopyLayer(0, coin),
                 std::invalid_argument);
    EXPECT_THROW(TextureArray({0, 8}, TextureFormat::Rgba32, 2), std::invalid_argument);
}

}  // namespace
}  // namespace glimmora
