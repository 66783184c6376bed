#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace glimmora {

/// An object that shows a text, is a button, or both.
struct ScreenItem {
    struct Text {
        /// Without markup.
        std::string plain;
        bool overflows = false;
        int missingGlyphs = 0;
    };

    /// The names of the objects from the root down, joined by "/".
    std::string path;
    /// In the driver's points: `min` is the top left corner.
    Box rect;
    std::optional<Text> text;
    /// Set for a button: whether it is enabled and a tap on its centre would reach it.
    std::optional<bool> pressable;

    /// Whether the path is `name` or ends in "/" and `name`, which may itself be several names.
    bool IsNamed(std::string_view name) const;
};

/// Every visible text and every active button, from back to front.
std::vector<ScreenItem> ScreenItems();
/// The same as lines of text, for the message of a failure.
std::string DescribeScreen();

/// Between the driver's points, from the top left, and the engine's, from the bottom left; either way.
Vec2 FlipY(Vec2 point);

}  // namespace glimmora
