#include "engine/base/json_object_builder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

TEST(JsonObjectBuilder, SetsAsTheLibrarysSubscriptDoes) {
    struct Case {
        const char* start;
        int sets;
        /// Of the keys "k0", "k1", ..., taken in a shuffled order, again and again.
        int keys;
    };
    // Narrow; just past the members that are scanned; and past several growths of the index. Some start
    // with members, one of which is set again.
    for (const Case& c : {Case{"{}", 10, 4}, Case{R"({"k2":"first","x":0})", 40, 17},
                          Case{"null", 3000, 1000}, Case{R"({"k998":[],"k0":{}})", 3000, 2999}}) {
        Json expected = Json::parse(c.start);
        Json built = Json::parse(c.start);
        JsonObjectBuilder members(built);
        for (int i = 0; i < c.sets; ++i) {
            const std::string key = fmt::format("k{}", i * 7 % c.keys);
            expected[key] = i;
            members.Set(key, i);
        }
        EXPECT_EQ(built.dump(), expected.dump()) << c.start << " " << c.sets;
    }
}

TEST(JsonObjectBuilder, FindsTheMembersThatItAppended) {
    Json expected = Json::object();
    Json built = Json::object();
    JsonObjectBuilder members(built);
    for (int i = 0; i < 300; ++i) {
        const std::string fresh = fmt::format("a{}", i);
        expected[fresh] = i;
        members.Append(fresh, i);
        // Appended before the index was made, and since.
        const std::string again = fmt::format("a{}", i / 2);
        expected[again] = -i;
        members.Set(again, -i);
        const std::string other = fmt::format("b{}", i % 40);
        EXPECT_EQ(members.Slot(other), expected[other]) << other;
        expected[other] = i;
        members.Slot(other) = i;
    }
    EXPECT_EQ(built.dump(), expected.dump());
}

TEST(JsonObjectBuilder, MakesAnObjectOfNullAndRefusesAnyOtherValue) {
    Json null;
    JsonObjectBuilder{null};
    EXPECT_EQ(null.dump(), "{}");
    for (const char* text : {"[]", "[[\"a\",1]]", "1", R"("a")", "false"}) {
        Json value = Json::parse(text);
        EXPECT_THROW(JsonObjectBuilder{value}, Json::type_error) << text;
        EXPECT_EQ(value.dump(), text);
    }
}

}  // namespace
}  // namespace glimmora
