/*
 * Compares PropertiesText, which edits stored JSON as text, with a Json object given the same
 * changes. After each set the two must agree on the text, and Set must tell whether the value
 * really changed.
 */
#include "clients/local/properties_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "clients/local/stored_json.h"

namespace glimmora {
namespace {

TEST(PropertiesText, ChangedInPlaceReadsAsTheLibraryWouldWriteIt) {
    using Sets = std::vector<std::pair<std::string, std::string>>;
    // The stored texts bring stray spaces, a name given twice, values that are not strings, and
    // escaped or non-ASCII letters. The sets replace values by longer and shorter ones and add
    // names.
    const std::pair<const char*, Sets> cases[] = {
        {"{}", {{"a", "1"}, {"b", "2"}, {"a", "longer than before"}, {"b", ""}, {"c", "3"}}},
        {R"( {"level" : "3", "coins": 10, "list": [1, {"x": null}], "level": "4"} )",
         {{"coins", "11"}, {"list", "gone"}, {"new", "quote \" and \\ and \n and \x01"}, {"level", "5"}}},
        {R"({"ünï": "日本", "e": "\u00e9"})", {{"ünï", "x"}, {"bad", "\xFF"}, {"e", "é"}}},
    };
    for (const auto& [stored, sets] : cases) {
        PropertiesText properties = PropertiesText::Read(stored);
        Json expected = ParseJson(stored);
        EXPECT_EQ(properties.Text(), StoredText(expected)) << stored;
        for (const auto& [name, value] : sets) {
            const bool changes = expected.value(name, Json()) != Json(value);
            EXPECT_EQ(properties.Set(name, value), changes) << stored << " " << name;
            expected[name] = value;
            EXPECT_EQ(properties.Text(), StoredText(expected)) << stored << " " << name;
        }
        EXPECT_FALSE(properties.Set(sets.back().first, sets.back().second)) << stored;
    }
}

TEST(PropertiesText, ReadsOnlyAnObject) {
    // Valid JSON of another kind, broken JSON and empty text all end in the same error.
    for (const char* stored : {"[]", "\"text\"", "{broken", ""})
        EXPECT_THROW(PropertiesText::Read(stored), JsonError) << stored;
}

}  // namespace
}  // namespace glimmora
