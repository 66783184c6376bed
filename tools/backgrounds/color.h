#pragma once

#include <cstdint>
#include <initializer_list>

namespace glimmora::backgrounds {

/// An sRGB colour, written 0xRRGGBB, with an opacity from 0 to 1.
struct Color {
    std::uint32_t rgb;
    double opacity;

    // Implicit, so that palettes read as plain rows of hex numbers.
    constexpr Color(std::uint32_t hex, double alpha = 1) : rgb(hex), opacity(alpha) {}

    [[nodiscard]] constexpr Color WithOpacity(double alpha) const { return {rgb, alpha}; }
};

/// The opaque colour that lies `amount` (0 to 1) of the way between two others.
constexpr Color Mix(Color from, Color to, double amount) {
    std::uint32_t rgb = 0;
    for (const int shift : {0, 8, 16}) {
        const double start = (from.rgb >> shift) & 0xFF;
        const double end = (to.rgb >> shift) & 0xFF;
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not constexpr.
        rgb |= static_cast<std::uint32_t>(start + (end - start) * amount + 0.5) << shift;
    }
    return rgb;
}

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kCream = 0xFFF6DC;
inline constexpr Color kLamplight = 0xFFD36B;

}  // namespace glimmora::backgrounds
