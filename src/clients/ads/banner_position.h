/*
 * Defines two separate sets of banner positions and a variant that holds one from either, so a
 * reader must first ask which set it carries.
 */
#pragma once

#include <variant>

#include "engine/base/enum_names.h"

namespace glimmora {

enum class MaxBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};
// A value is also its name's index, so both lists change together: `BottomCenter` is 7 and names
// the eighth entry.
constexpr auto EnumNames(MaxBannerPosition) {
    return std::array{"TopLeft",     "TopCenter",  "TopRight",     "CenterLeft", "Center",
                      "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
}

enum class AdMobAdPosition { Top, TopLeft, TopRight, Center, Bottom, BottomLeft, BottomRight };
constexpr auto EnumNames(AdMobAdPosition) {
    return std::array{"Top", "TopLeft", "TopRight", "Center", "Bottom", "BottomLeft", "BottomRight"};
}

/// A position in the terms of one network or the other.
using BannerPosition = std::variant<MaxBannerPosition, AdMobAdPosition>;

}  // namespace glimmora
