#pragma once

#include "color.h"

namespace glimmora::backgrounds {

/// The colours of one design. White text stands on `zenith`, `sky` and `foreground`, so they must be dark.
struct Palette {
    Color zenith;
    Color sky;
    Color horizon;
    Color distance;
    Color foreground;
    Color accent;

    /// The colour of land, from the farthest (0) to the nearest (1).
    [[nodiscard]] constexpr Color Land(double nearness) const { return Mix(distance, foreground, nearness); }
    /// The sun, the moon and whatever they shine on.
    [[nodiscard]] constexpr Color Light() const { return Mix(horizon, kCream, 0.75); }
    /// The side of a pale thing that faces away from the light.
    [[nodiscard]] constexpr Color Shade() const { return Mix(Light(), distance, 0.5); }
};

}  // namespace glimmora::backgrounds
