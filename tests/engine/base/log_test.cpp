#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(LogEscape, WritesWhatCouldRewriteALineOrDriveATerminalAsItsBytes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text, ünïcödé and 日本語", "plain text, ünïcödé and 日本語"},
        {"\x1B[2J\a", R"(\x1B[2J\x07)"},
        {"line\nwarning: forged\r", R"(line\x0Awarning: forged\x0D)"},
        {std::string_view("a\0b\x7F", 4), R"(a\x00b\x7F)"},
        // An escape that was in the text reads apart from one that was made.
        {R"(\x1B)", R"(\x5Cx1B)"},
        // C1 controls, such as the one that begins a terminal's command, and bytes that are no UTF-8.
        {"\xC2\x9B"
         "31m",
         R"(\xC2\x9B31m)"},
        {"\x9B\xFF\xC0\xAF", R"(\x9B\xFF\xC0\xAF)"},
        {"cut \xE6\x97", R"(cut \xE6\x97)"},
        // Marks that turn the direction of what follows, or break the line for the eye.
        {"\xE2\x80\xAE"
         "txt.exe",
         R"(\xE2\x80\xAEtxt.exe)"},
        {"a\xE2\x80\xA8"
         "b",
         R"(a\xE2\x80\xA8b)"},
    };
    for (const auto& [outside, escaped] : cases) EXPECT_EQ(Log::Escape(outside), escaped) << escaped;
}

}  // namespace
}  // namespace glimmora
