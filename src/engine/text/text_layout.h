#pragma once

#include <vector>

#include "engine/text/shaped_text.h"

namespace glimmora {

/// The room that a text has, and how it may use it. The fields mean what they do in `Label`.
struct TextFrame {
    Vec2 size{};
    float fontSize = 0;
    float minFontSize = 0;
    float lineSpacing = 1;
    bool wrap = false;

    bool operator==(const TextFrame&) const = default;
};

/// A shaped text broken into lines and shrunk to fit a frame. Lines have the same height in every typeface,
/// so that a change of language moves nothing.
struct TextLayout {
    struct Line {
        /// A range of the glyphs, without the spaces at its end.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };

    /// In ems above the baseline: the middle of a capital letter, and of a line.
    static constexpr float kMiddle = 0.36f;

    /// For wrapping, the text's line breaks must have been marked.
    static TextLayout Fit(const ShapedText& text, const TextFrame& frame);

    float SizeOf(const ShapedText::Glyph& glyph) const { return glyph.style.SizeFor(fontSize) * shrink; }

    std::vector<Line> lines;
    Vec2 size{};
    /// As asked for, and the factor by which it was shrunk.
    float fontSize = 0;
    float shrink = 1;
    bool overflows = false;
    bool breaksWord = false;
};

}  // namespace glimmora
