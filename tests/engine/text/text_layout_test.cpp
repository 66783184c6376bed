/*
 * Checks where lines break, by shaping a text, marking its break points and fitting it to a width,
 * then cutting the original characters at the glyph ranges of the lines.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/text/line_breaks.h"

namespace glimmora {
namespace {

/// The lines, joined by "|", at a width of so many ems.
std::string Wrapped(std::string_view text, float ems) {
    const StyledText styled = StyledText::Plain(text);
    ShapedText shaped = Shape(styled, {}, {});
    MarkLineBreaks(shaped, styled.characters);
    const auto position = [&](std::size_t glyph) {
        // A line may end one past the last glyph, which has no cluster, so the text's length
        // stands in.
        return glyph < shaped.glyphs.size() ? shaped.glyphs[glyph].cluster : styled.characters.size();
    };
    std::u16string joined;
    for (const auto& line :
         TextLayout::Fit(shaped, {.size = {ems, 100}, .fontSize = 1, .wrap = true}).lines) {
        joined +=
            styled.characters.substr(position(line.begin), position(line.end) - position(line.begin)) + u"|";
    }
    return Strings::ToUtf8(joined);
}

TEST(TextLayout, BreaksLinesWhereAReaderOfTheLanguageExpects) {
    EXPECT_EQ(Wrapped("find all   hidden words", 4.5f), "find all|hidden|words|");
    EXPECT_EQ(Wrapped("a\r\n\nb", 9), "a||b|");
    EXPECT_EQ(Wrapped("a 10\u00A0000", 3.9f), "a|10\u00A0000|");
    EXPECT_EQ(Wrapped("무료 선물을 받으세요", 4.5f), "무료|선물을|받으세요|");
    // Eight full-width characters take 8 of the 8.5 ems, and the comma stays with the word before
    // it.
    EXPECT_EQ(Wrapped("毎日プレイして、無料ギフト", 8.5f), "毎日プレイして、|無料ギフト|");
    // With no room at all, a letter still keeps its accent.
    EXPECT_EQ(Wrapped("q\u0301ab", 0.1f), "q\u0301|a|b|");
}

}  // namespace
}  // namespace glimmora
