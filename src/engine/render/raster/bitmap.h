#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace glimmora {

/// A colour as GL stores it, premultiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr std::uint8_t kFull = 255;
    /// White that covers so much of what lies under it.
    static constexpr Pixel White(std::uint8_t coverage) { return {coverage, coverage, coverage, coverage}; }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, bottom row first; transparent to begin with.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(IVec2 extent) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    IVec2 size{};
    std::vector<Pixel> pixels;
    /// Where the bottom-left corner lies from the origin of what is pictured, such as a glyph's pen.
    Vec2 offset{};
    bool opaque = false;
};

}  // namespace glimmora
