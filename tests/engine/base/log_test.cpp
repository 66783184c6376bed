#include "engine/base/log.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(LogEscape, WritesWhatCouldRewriteALineOrDriveATerminalAsItsBytes) {
    struct Case {
        std::string outside;
        std::string escaped;
        /// As a message passed on whole writes it, when that differs.
        std::optional<std::string> message;
    };
    const auto repeat = [](std::string_view text, std::size_t times) {
        std::string repeated;
        for (std::size_t i = 0; i < times; ++i) repeated += text;
        return repeated;
    };
    const Case cases[] = {
        {"plain text, ünïcödé and 日本語", "plain text, ünïcödé and 日本語"},
        {"\x1B[2J\a", R"(\x1B[2J\x07)"},
        {"line\nwarning: forged\r", R"(line\x0Awarning: forged\x0D)"},
        {std::string("a\0b\x7F", 4), R"(a\x00b\x7F)"},
        // An escape that was in the text reads apart from one that was made, and a quote from the one that
        // closes it. A message keeps both: they are its own, or an escaped piece's.
        {R"(\x1B)", R"(\x5Cx1B)", R"(\x1B)"},
        {R"(say "no")", R"(say \x22no\x22)", R"(say "no")"},
        // C1 controls, such as the one that begins a terminal's command, and bytes that are no UTF-8.
        {"\xC2\x9B"
         "31m",
         R"(\xC2\x9B31m)"},
        {"\x9B\xFF\xC0\xAF", R"(\x9B\xFF\xC0\xAF)"},
        {"cut \xE6\x97", R"(cut \xE6\x97)"},
        // Marks that turn the direction of what follows, hide in the text, or break the line for the eye.
        {"\xE2\x80\xAE"
         "txt.exe",
         R"(\xE2\x80\xAEtxt.exe)"},
        {"a\xE2\x80\xA8"
         "b",
         R"(a\xE2\x80\xA8b)"},
        {"\xE2\x81\xA6"
         "a\xE2\x81\xA9",
         R"(\xE2\x81\xA6a\xE2\x81\xA9)"},
        {"l\xE2\x80\x8Er\xE2\x80\x8F"
         "a\xD8\x9C"
         "z\xE2\x80\x8B"
         "b\xEF\xBB\xBF",
         R"(l\xE2\x80\x8Er\xE2\x80\x8Fa\xD8\x9Cz\xE2\x80\x8Bb\xEF\xBB\xBF)"},
        // Only a piece of a long text, cut between characters, and then its length.
        {repeat("7", 1000), repeat("7", Log::kQuotedBytes) + "… (1000 bytes)", repeat("7", 1000)},
        {repeat("\x01", 100), repeat(R"(\x01)", Log::kQuotedBytes / 4) + "… (100 bytes)",
         repeat(R"(\x01)", 100)},
        {repeat("日", 100), repeat("日", Log::kQuotedBytes / 3) + "… (300 bytes)", repeat("日", 100)},
        {repeat("x", 2000), repeat("x", Log::kQuotedBytes) + "… (2000 bytes)",
         repeat("x", Log::kMessageBytes) + "… (2000 bytes)"},
    };
    for (const auto& [outside, escaped, message] : cases) {
        EXPECT_EQ(Log::Escape(outside), escaped) << escaped;
        EXPECT_EQ(Log::EscapeMessage(outside), message.value_or(escaped)) << escaped;
        // A message made of escaped pieces is left as it is, so that none is escaped twice.
        EXPECT_EQ(Log::EscapeMessage(escaped), escaped) << escaped;
    }
}

}  // namespace
}  // namespace glimmora
