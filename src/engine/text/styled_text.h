#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace glimmora {

/// What markup has set for a stretch of text.
struct TextStyle {
    /// In place of the label's own.
    std::optional<Color> color;
    /// In the label's units; 0 leaves the label's size, times `sizeFactor`.
    float size = 0;
    float sizeFactor = 1;
    bool bold = false;

    float SizeFor(float fontSize) const { return size > 0 ? size : fontSize * sizeFactor; }
    bool operator==(const TextStyle&) const = default;
};

/// A text with its markup taken out and turned into runs of one style each.
struct StyledText {
    struct Run {
        /// Ranges of `characters`.
        std::size_t begin;
        std::size_t end;
        TextStyle style;
        /// For a run that is an inline sprite, whose one character only holds its place.
        std::optional<int> sprite;
    };

    static StyledText Plain(std::string_view text);
    /// Understands the tags that `Label` lists. Any other stays in the text; an unclosed one lasts to its
    /// end.
    static StyledText Parse(std::string_view markup);

    /// UTF-8, without the sprites.
    std::string PlainText() const;

    std::u16string characters;
    std::vector<Run> runs;
};

}  // namespace glimmora
