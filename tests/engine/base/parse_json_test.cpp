#include "engine/base/parse_json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

std::string Nested(std::string_view open, std::string_view inner, std::string_view close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

/// Members "0" to "width - 1", then each of `repeated` again with the value "again".
std::string WideObject(int width, const std::vector<int>& repeated) {
    std::string text = "{";
    for (int i = 0; i < width; ++i) text += fmt::format(R"("{}":{},)", i, i);
    for (const int key : repeated) text += fmt::format(R"("{}":"again",)", key);
    text.back() = '}';
    return text;
}

TEST(ParseJson, GivesWhatTheLibrarysParserGives) {
    const std::string texts[] = {
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":[1]},"b":2,"a":[3],"c":{"a":4,"a":{}}})",
        R"([1,"x",null,true,-1.5e3,-2,18446744073709551615,"\u00e9\ud83d\ude00"])",
        " {} ",
        "[[],[{}]]",
        R"("text")",
        // Repeats among the first members, and in an object wide enough to be indexed.
        WideObject(10, {3, 9, 3}),
        WideObject(40, {0, 17, 39, 17}),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(ParseJson(text).dump(), Json::parse(text).dump()) << text;
    }

    for (const char* text : {"", "{", "[1,]", "1 2", R"({"a" 1})", "[1e999]", R"(["\ud800"])"}) {
        // The library's message, without the piece of the text it quotes.
        std::string expected;
        try {
            expected = Json::parse(text).dump();
        } catch (const Json::exception& error) {
            expected = DescribeJsonError(error);
        }
        EXPECT_THAT([&] { (void)ParseJson(text); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq(expected)))
            << text;
    }
}

TEST(ParseJson, RefusesNestingPastSixtyFourLevels) {
    const std::string deepest[] = {
        Nested("[", "", "]", 64),
        Nested(R"({"a":)", "1", "}", 64),
        Nested(R"([{"b":0,"a":)", "1", "}]", 32),
        // Brackets in a text are no nesting.
        Nested("[", R"("[[[[{{{{\"[[[[")", "]", 64),
    };
    for (const std::string& text : deepest) {
        EXPECT_NO_THROW((void)ParseJson(text)) << text;
        EXPECT_THAT([&] { (void)ParseJson("[" + text + "]"); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq("The JSON text is nested too deeply")))
            << text;
        // Nor when it is to be stored inside another object.
        EXPECT_THAT([&] { (void)ParseJson(text, 1); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq("The JSON text is nested too deeply")))
            << text;
    }
    // With a member after it, the library would copy the deep one by recursion as the object grows.
    EXPECT_ANY_THROW((void)ParseJson(R"({"a":)" + Nested("[", "", "]", 100'000) + R"(,"b":1})"));
}

TEST(ParseJson, ReadsAWideObjectWhole) {
    constexpr int kWidth = 100'000;
    const Json value = ParseJson(WideObject(kWidth, {kWidth - 1, 0}));
    ASSERT_EQ(value.size(), static_cast<std::size_t>(kWidth));
    EXPECT_EQ(value.begin().key(), "0");
    EXPECT_EQ(value.front(), "again");
    EXPECT_EQ(value.back(), "again");
    EXPECT_EQ(value.at("54321"), 54321);
}

}  // namespace
}  // namespace glimmora
