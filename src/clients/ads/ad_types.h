#pragma once

#include <string>

#include "engine/base/enum_names.h"

namespace glimmora {

/// An ad's format, as every client takes it. `MRec` is a medium rectangle.
enum class AdKind { Banner, Interstitial, Rewarded, MRec };
constexpr auto EnumNames(AdKind) {
    return std::array{"Banner", "Interstitial", "Rewarded", "MRec"};
}

/// What a network tells of an ad. A show ends with either `DisplayFailed` or `Hidden`.
enum class AdEventType {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Impression,
    RevenuePaid,
    Clicked,
    RewardEarned,
    Hidden,
};

struct AdError {
    std::string Text() const { return code + ": " + message; }

    /// A name, such as "NoFill".
    std::string code;
    std::string message;
};

}  // namespace glimmora
