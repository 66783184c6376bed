/*
 * Checks which markup StyledText::Parse takes out of a text and which style each remaining run
 * gets.
 */
#include "engine/text/styled_text.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(StyledText, TakesOutKnownTagsAndKeepsAllElse) {
    // Tag names match in either case and stray closing tags vanish, but a tag with an unknown name
    // or a bad value stays in the text as written.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF000080>é</color> <B>b</B><size=150%>c</size><sprite=0>", "é bc"},
        {"<color=\"red\">unclosed", "unclosed"},
        {"stray</color></size></b>", "stray"},
        {"1 < 2 <b>and</b> 3 > 2 <", "1 < 2 and 3 > 2 <"},
        {"<<b>>", "<>"},
        {"<i>a</i><>", "<i>a</i><>"},
        {"<color=#12345><color=#12345g><color=>", "<color=#12345><color=#12345g><color=>"},
        {"<size=-1><size=1e9><size=%><sprite=-1>", "<size=-1><size=1e9><size=%><sprite=-1>"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StyledText::Parse(markup).PlainText(), plain);
}

TEST(StyledText, ClosingATagRestoresTheOuterOneOfItsKind) {
    const StyledText text =
        StyledText::Parse("<color=red>a<size=9><color=#0000ff80>b</color>c</color>d</size>e");
    const Color red = Color::Hex(0xFF0000);
    // Colour and size are tracked apart, so tags may cross: the first closing colour brings back
    // red for "c" and leaves size 9, and the second clears the colour for "d".
    const std::vector<TextStyle> expected{
        {red}, {Color::Bytes(0, 0, 255, 128), 9}, {red, 9}, {.size = 9}, {}};
    std::vector<TextStyle> styles;
    for (const StyledText::Run& run : text.runs) styles.push_back(run.style);
    EXPECT_EQ(styles, expected);
}

}  // namespace
}  // namespace glimmora
