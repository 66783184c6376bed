/*
 * Holds a color as four floats and does its arithmetic channel by channel; nothing here clamps, so
 * sums, differences and scalings can leave the range from 0 to 1.
 */
#pragma once

namespace glimmora {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Divides each channel by 255, so 255 gives exactly 1 and 51 gives 0.2. Arguments outside 0 to
    // 255 are not clamped.
    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales opacity along with the color; follow it with `WithAlpha` to keep the opacity.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace glimmora
