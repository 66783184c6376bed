/*
 * Covers two JSON converters: one picks the subclass whose GetKind matches a number in the object,
 * the other writes a map with enum keys as an object whose keys are numbers. Failing input is
 * checked by the exact message or type of the exception.
 */
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/json/dictionary_numeric_enum_keys_converter.h"
#include "core/json/polymorphic_json_converter.h"

namespace glimmora {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

enum class Kind : char { Coins = 0, Hints = 3 };

struct Prize {
    virtual ~Prize() = default;
    virtual Kind GetKind() const = 0;

    int amount = 0;
};

template <Kind kKind>
struct PrizeOf : Prize {
    Kind GetKind() const override { return kKind; }
    // Reads only the amount, since the kind is fixed by the type. As a friend it is found by
    // argument-dependent lookup, for derived classes such as MoreCoins too.
    friend void from_json(const Json& json, PrizeOf& prize) { json.at("amount").get_to(prize.amount); }
};

struct MoreCoins : PrizeOf<Kind::Coins> {};

TEST(JsonConverters, AnObjectIsReadAsTheOneSubclassThatClaimsIt) {
    PolymorphicJsonConverter<Prize> converter("kind", &Prize::GetKind);
    converter.Register<PrizeOf<Kind::Coins>>().Register<PrizeOf<Kind::Hints>>();
    const Json hints = Json::parse(R"({"amount": 5, "kind": 3})");

    const auto prize = converter.Read(hints);
    EXPECT_EQ(prize->GetKind(), Kind::Hints);
    EXPECT_EQ(prize->amount, 5);
    EXPECT_EQ(converter.Read(nullptr), nullptr);
    // A number nobody claims, a number given as text, a missing field and values that are no
    // objects all get the same answer.
    for (const char* text : {R"({"kind": 1})", R"({"kind": "3"})", "{}", "[3]", "3"}) {
        EXPECT_THAT([&] { converter.Read(Json::parse(text)); },
                    ThrowsMessage<std::runtime_error>(StrEq("Unknown Type")))
            << text;
    }

    // Registering a second class for Coins is accepted; the clash comes up at the next read, even
    // though that one asks for Hints.
    converter.Register<MoreCoins>();
    EXPECT_THAT([&] { converter.Read(hints); },
                ThrowsMessage<std::invalid_argument>(StrEq("Duplicate Classes claiming type")));
}

TEST(JsonConverters, EnumKeysAreWrittenAsNumbersInTheMapsOrder) {
    const auto written = [](const auto* map) {
        // Starts with a value, so a null map must be seen to overwrite it and not just leave it
        // alone.
        Json json = "stale";
        DictionaryNumericEnumKeysConverter::Write(json, map);
        return json.dump();
    };
    using Names = std::map<Kind, std::string, std::greater<>>;
    // The map sorts downwards, so 3 comes before 0. The enum is based on char, yet its keys must
    // be written as digits and not as characters.
    const Names names{{Kind::Coins, "a"}, {Kind::Hints, "b"}};
    const Names none;
    const std::map<std::string, int> byText;

    EXPECT_EQ(written(&names), R"({"3":"b","0":"a"})");
    EXPECT_EQ(written(&none), "{}");
    EXPECT_EQ(written(static_cast<const Names*>(nullptr)), "null");
    // Keys that are no enum are refused, even when the map is empty.
    EXPECT_THROW(written(&byText), std::logic_error);
}

}  // namespace
}  // namespace glimmora
