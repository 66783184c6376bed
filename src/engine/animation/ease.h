#pragma once

#include <optional>
#include <string_view>

namespace glimmora {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The eased progress at `t`: 0 at 0 and 1 at 1. `t` is not clamped.
float Evaluate(Ease ease, float t);

/// The ease with that enumerator's name, for data files.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace glimmora
