/*
 * Checks the hand-written JSON writer against the library's dump, then reads the same text back
 * through the reader. The reader takes a narrow subset, plain strings and int-sized integers, and
 * consumes nothing when it declines, so a caller can still give the same text to a full parser.
 */
#include "engine/base/json_text.h"

#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace glimmora {
namespace {

TEST(JsonText, WritesStringsAndIntegersAsTheLibraryDoes) {
    struct Case {
        std::string value;
        /// Copied as it is, and so read back without the library.
        bool plain;
    };
    const Case cases[] = {
        {"", true},
        {"12", true},
        {"a b/c~", true},
        {"a\"b\\c", false},
        {"\x01\t\n\x1f", false},
        {"\x7f", false},
        {"\xc3\xa9\xe2\x82\xac", false},
        {std::string(1, '\0'), false},
    };
    for (const Case& c : cases) {
        // Starting from a bracket shows that the string is added to the text and does not replace
        // it.
        std::string text = "[";
        JsonText::AppendString(text, c.value);
        EXPECT_EQ(text, "[" + Json(c.value).dump()) << c.value;
        JsonTextReader reader(std::string_view(text).substr(1));
        EXPECT_EQ(reader.PlainString(), c.plain ? std::optional<std::string_view>(c.value) : std::nullopt)
            << c.value;
    }
    // The smallest int has no positive counterpart, so code that negates first and then writes
    // digits would overflow on it.
    for (const int number :
         {0, 7, -1, 10, 100'000'000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        std::string text;
        JsonText::AppendInt(text, number);
        EXPECT_EQ(text, Json(number).dump());
        JsonTextReader reader(text);
        EXPECT_EQ(reader.Int(), number);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(JsonText, AStringThatIsNotUtf8ThrowsAndLeavesTheTextAsItWas) {
    for (const char* value : {"\xff", "ab\xc3", "\xc3\x28"}) {
        // The text is an unfinished object, as in the middle of writing; a throw must not leave
        // half a string or a lone quote in it.
        std::string text = R"({"keys":["1")";
        EXPECT_THROW(JsonText::AppendString(text, value), Json::type_error) << value;
        EXPECT_EQ(text, R"({"keys":["1")");
    }
}

TEST(JsonText, ReadsIntegersOnlyInTheFormWritten) {
    struct Case {
        const char* text;
        std::optional<int> read;
        /// What is left after the read; all of it when nothing is read.
        const char* rest;
    };
    // A read stops at the first character that cannot continue the integer: "1.5" gives 1 and
    // leaves ".5", so the caller has to check what follows. A leading zero refuses the whole
    // number, and 2147483648, one past the largest int, is refused, not wrapped.
    const Case cases[] = {
        {"12,3", 12, ",3"},
        {"-7]", -7, "]"},
        {"0}", 0, "}"},
        {"1.5", 1, ".5"},
        {"07", {}, "07"},
        {"-0", {}, "-0"},
        {"00", {}, "00"},
        {"+1", {}, "+1"},
        {"-", {}, "-"},
        {"", {}, ""},
        {" 1", {}, " 1"},
        {"2147483648", {}, "2147483648"},
        {"-2147483649", {}, "-2147483649"},
        {"99999999999999999999", {}, "99999999999999999999"},
    };
    for (const Case& c : cases) {
        JsonTextReader reader(c.text);
        EXPECT_EQ(reader.Int(), c.read) << c.text;
        EXPECT_EQ(std::string_view(reader.Here()), c.rest) << c.text;
    }
}

TEST(JsonText, ReadsOnlyPlainStringsWhole) {
    // In turn: an escaped quote, an escaped backslash, no closing quote, no opening quote, and
    // bytes outside ASCII.
    for (const char* text : {R"("a\"b")", R"("a\\")", "\"a", "a\"", "\"\xc3\xa9\""}) {
        JsonTextReader reader(text);
        EXPECT_EQ(reader.PlainString(), std::nullopt) << text;
        EXPECT_EQ(reader.Here(), text) << text;
    }
    JsonTextReader reader(R"("12","x")");
    EXPECT_EQ(reader.PlainString(), "12");
    EXPECT_TRUE(reader.Take(","));
    EXPECT_EQ(reader.PlainString(), "x");
    EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace glimmora
