/*
 * Turns styled runs into one row of glyphs with advances in ems. Each text run is cut into control
 * characters and stretches that one typeface can show, and each stretch is shaped as a whole.
 * Clusters are indices into the whole text, so that line breaking can find the characters behind a
 * glyph.
 */
#include "engine/text/shaped_text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "engine/text/font_stack.h"

namespace glimmora {
namespace {

using Kind = ShapedText::Kind;

constexpr float kTabAdvance = 1;

/// Reads the character at `position`, and moves past it.
UChar32 Next(std::u16string_view text, std::size_t& position) {
    UChar32 character = 0;
    U16_NEXT(text, position, text.size(), character);
    return character;
}

// Includes newline and tab, which get their glyphs without asking a typeface.
bool IsControl(UChar32 character) {
    return u_charType(character) == U_CONTROL_CHAR;
}

/// Accents and invisible joiners must be shaped with the letter that they follow.
bool ClingsToPrevious(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0 ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

void AddSprite(ShapedText& shaped, const StyledText::Run& run, std::span<const Sprite> sprites) {
    const auto index = static_cast<std::size_t>(run.sprite.value());
    // A sprite that is not there leaves no glyph, only a higher count.
    if (index >= sprites.size() || !sprites[index]) {
        ++shaped.missingGlyphs;
        return;
    }
    // Scaled to a height of one em: a sprite of 64 by 32 advances by 2.
    const Vec2 size = sprites[index].Size();
    shaped.glyphs.push_back(
        {.sprite = sprites[index], .cluster = run.begin, .advance = size.x / size.y, .style = run.style});
}

void AddControl(ShapedText& shaped, UChar32 character, std::size_t position, const TextStyle& style) {
    // Other controls, such as a carriage return, become spaces of no width.
    shaped.glyphs.push_back({.kind = character == '\n' ? Kind::Newline : Kind::Space,
                             .cluster = position,
                             .advance = character == '\t' ? kTabAdvance : 0,
                             .style = style});
}

void AddStretch(ShapedText& shaped, Typeface& face, std::u16string_view stretch, std::size_t position,
                const TextStyle& style) {
    // Bold outlines grow on both sides, so the advance gains 2/64 em and the glyph moves right by
    // 1/64 to stay centred. Glyphs without an advance, such as combining accents, keep none.
    const float growth = style.bold ? ShapedText::kBoldGrowth : 0;
    for (const Typeface::Glyph& glyph : face.Shape(stretch)) {
        if (glyph.id == 0) ++shaped.missingGlyphs;
        // The typeface counts clusters from the start of the stretch; `position` makes them count
        // from the start of the text.
        shaped.glyphs.push_back({.face = &face,
                                 .id = glyph.id,
                                 .kind = u_isWhitespace(stretch[glyph.cluster]) ? Kind::Space : Kind::Ink,
                                 .cluster = position + glyph.cluster,
                                 .advance = glyph.advance + (glyph.advance > 0 ? 2 * growth : 0),
                                 .offset = glyph.offset + Vec2{growth, 0},
                                 .style = style});
    }
}

/// Shapes a run in stretches that one typeface can show.
void AddRun(ShapedText& shaped, std::u16string_view text, const StyledText::Run& run,
            const FontStack& fonts) {
    // Cut only at the end, so that indices still count from the start of the text and no character
    // is read past the run.
    text = text.substr(0, run.end);
    for (std::size_t begin = run.begin, end = begin; begin < run.end; begin = end) {
        const UChar32 first = Next(text, end);
        if (IsControl(first)) {
            AddControl(shaped, first, begin, run.style);
            continue;
        }
        Typeface& face = fonts.FaceFor(static_cast<char32_t>(first));
        // `end` follows `ahead` only when the loop goes on, so a character that breaks out is left
        // for the next stretch.
        for (std::size_t ahead = end; ahead < run.end; end = ahead) {
            const UChar32 next = Next(text, ahead);
            if (IsControl(next)) break;
            // A clinging character stays even if this face lacks it, since shaping it apart would
            // separate it from its letter. Any other must get the same face from `FaceFor`; a
            // Latin letter after Japanese ones thus returns to an earlier face in the stack that
            // has it.
            if (!ClingsToPrevious(next) && &fonts.FaceFor(static_cast<char32_t>(next)) != &face) break;
        }
        AddStretch(shaped, face, text.substr(begin, end - begin), begin, run.style);
    }
}

}  // namespace

ShapedText Shape(const StyledText& text, Font font, std::span<const Sprite> sprites) {
    ShapedText shaped;
    for (const StyledText::Run& run : text.runs) {
        if (run.sprite) {
            AddSprite(shaped, run, sprites);
        } else {
            AddRun(shaped, text.characters, run, font.Stack());
        }
    }
    return shaped;
}

}  // namespace glimmora
