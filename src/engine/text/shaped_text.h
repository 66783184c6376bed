#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/styled_text.h"

namespace glimmora {

class Typeface;

/// A text as one row of glyphs, measured in ems, so that it holds for any size and width.
struct ShapedText {
    enum class Kind { Ink, Space, Newline };
    /// Whether a line may end before a glyph.
    enum class Break { Never, InsideWord, BetweenWords };

    struct Glyph {
        /// Null for an inline sprite, and for what shows nothing.
        Typeface* face = nullptr;
        int id = 0;
        Sprite sprite;
        Kind kind = Kind::Ink;
        Break breakBefore = Break::Never;
        /// Where its characters start in the text.
        std::size_t cluster = 0;
        float advance = 0;
        Vec2 offset{};
        TextStyle style;
    };

    /// How far bold text pushes its outlines out.
    static constexpr float kBoldGrowth = 1.0f / 64;

    std::vector<Glyph> glyphs;
    /// Characters that no typeface has, and sprites that were not given.
    int missingGlyphs = 0;
};

/// Leaves every glyph's `breakBefore` at `Never`.
ShapedText Shape(const StyledText& text, Font font, std::span<const Sprite> sprites);

}  // namespace glimmora
