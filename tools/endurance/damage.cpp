/*
 * Turns good text and JSON into bad input, with each choice drawn from the caller's `Dice`. `Text`
 * parses its input first: an object or array mostly has its values changed or one of them swollen,
 * while anything else goes to `Bytes`, which strikes at the raw characters. `Value` walks down the
 * tree and hands most strings it meets back to `Text`, so JSON that is stored inside a string is
 * damaged as JSON too.
 */
#include "endurance/damage.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/parse_json.h"

namespace glimmora::Damage {
namespace {

constexpr std::string_view kDigits = "0123456789";

std::string OddText(Dice& dice) {
    using namespace std::string_literals;
    if (dice.OneIn(12)) return std::string(dice.OneOf({40, 5000}), dice.OneOf({'A', '[', ',', '9'}));
    // The `s` suffix keeps the length of each literal: "\0" stays a text of one character, where a
    // plain C string would end up empty.
    return dice.OneOf({""s,  " "s,   ","s,     "\""s,         "\n"s,    "\r\n"s,     "\0"s,           "/"s,
                       ":"s, "{0}"s, "%s%n"s,  "<b><color="s, "../.."s, "\xFF\xC0"s, "\xEF\xBB\xBF"s, "😀"s,
                       "ß"s, "NaN"s, "1e999"s, "-"s,          "A"s,     "null"s});
}

Json OddValue(Dice& dice) {
    if (dice.OneIn(3)) return OddText(dice);
    if (dice.OneIn(2)) return OddInteger(dice);
    return Json::parse(dice.OneOf({"null", "true", "[]", "{}", "[[]]", "[null]", "0.5", "1e-30", "1e38",
                                   "-1e300", "4294967296", "9223372036854775807"}));
}

std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

/// Items or members "0", "1", ..., which also read as the levels and seeds that records are keyed by.
std::string Wide(Dice& dice) {
    constexpr int kWidth = 100'000;
    const std::size_t shape = dice.Below(3);
    std::string text(1, shape == 0 ? '{' : '[');
    for (int i = 0; i < kWidth; ++i) {
        if (i > 0) text += ',';
        const std::string number = std::to_string(i);
        text += shape == 0 ? '"' + number + "\":1" : shape == 1 ? number : '"' + number + '"';
    }
    return text + (shape == 0 ? '}' : ']');
}

std::string Enormous(Dice& dice) {
    // Just past what the game reads, and as deep as a record of 200 KB can be.
    const std::size_t depth = dice.OneOf<std::size_t>({65, 100'000});
    switch (dice.Below(4)) {
        case 0: return Repeated("[", depth) + Repeated("]", depth);
        case 1: return Repeated(R"({"a":)", depth) + "0" + Repeated("}", depth);
        // Each piece opens an object and an array, so the nesting is twice `depth`: 130 levels for
        // 65.
        case 2: return Repeated(R"({"a":1,"b":[)", depth) + Repeated("]}", depth);
        default: return Wide(dice);
    }
}

std::optional<Json> TryParse(const std::string& text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Also takes an empty text, which an earlier blow can leave behind: `at` is then 0, and the string
// calls below clip a length that runs past the end.
void Strike(std::string& text, Dice& dice) {
    const std::size_t at = dice.Below(text.size());
    const std::size_t length = 1 + dice.Below(dice.OneOf<std::size_t>({4, 40, text.size()}));
    switch (dice.Below(7)) {
        case 0: text.erase(at, length); break;
        case 1: text.insert(at, text.substr(at, length)); break;
        case 2: text.resize(dice.OneIn(2) ? at : std::min(at, dice.Below(200))); break;
        case 3: text.replace(at, 1, 1, static_cast<char>(dice.Below(256))); break;
        case 4: text.insert(at, OddText(dice)); break;
        default: {
            // Replaces the next run of digits. In `"level":12}` struck at 0, `number` is 8 and two
            // characters go, so that -1 gives `"level":-1}`; struck at 9, only the 2 goes, which
            // leaves `1-1`. With no digit ahead, the new number is appended.
            const std::size_t number = std::min(text.find_first_of(kDigits, at), text.size());
            text.replace(number, text.find_first_not_of(kDigits, number) - number,
                         std::to_string(OddInteger(dice)));
        }
    }
}

}  // namespace

int OddInteger(Dice& dice) {
    using Limits = std::numeric_limits<int>;
    return dice.OneOf(
        {0, 1, -1, 2, 3, 7, 62, 1000, -1000, 100000, Limits::max(), Limits::max() - 1, Limits::min()});
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Bytes(std::string text, Dice& dice) {
    for (int blows = dice.OneOf({1, 1, 2, 4}); blows > 0; --blows) Strike(text, dice);
    return text;
}

std::string Text(const std::string& text, Dice& dice) {
    std::optional<Json> value = TryParse(text);
    // A bare number or quoted string parses as well, but has nothing inside to choose from, so it
    // is struck as raw text. Of the objects and arrays, a fifth go this way, a fifth are swollen,
    // and the rest have values changed.
    if (!value || !value->is_structured() || dice.OneIn(5)) return Bytes(text, dice);
    if (dice.OneIn(4)) return Swollen(std::move(*value), dice);
    for (int blows = dice.OneOf({1, 1, 2, 4}); blows > 0; --blows) Value(*value, dice);
    return Dump(*value);
}

std::string Swollen(Json value, Dice& dice) {
    const std::string mark = "\x01swollen\x01";
    Json* slot = &value;
    // An empty container must end the walk, as it has no element to step to.
    while (slot->is_structured() && !slot->empty() && !dice.OneIn(3)) {
        slot = &*std::next(slot->begin(), static_cast<std::ptrdiff_t>(dice.Below(slot->size())));
    }
    *slot = mark;
    std::string enormous = Enormous(dice);
    if (dice.OneIn(3)) enormous = Dump(enormous);
    std::string text = Dump(value);
    // The dumped mark is what to look for, because dumping escapes its control characters. It
    // includes the quotes, so these go too and the enormous text stands as a value of its own.
    const std::string quoted = Dump(mark);
    return text.replace(text.find(quoted), quoted.size(), enormous);
}

void Value(Json& value, Dice& dice) {
    if (value.is_structured() && !value.empty() && !dice.OneIn(12)) {
        const auto inner = std::next(value.begin(), static_cast<std::ptrdiff_t>(dice.Below(value.size())));
        if (dice.OneIn(8)) {
            value.erase(inner);
        } else if (value.is_array() && dice.OneIn(8)) {
            // Only an array can repeat a value, since an object holds each key once. The copy is
            // made before the array grows, which may move its elements.
            value.push_back(Json(*inner));
        } else {
            Value(*inner, dice);
        }
    } else if (value.is_number() && !dice.OneIn(4)) {
        value = OddInteger(dice);
    } else if (value.is_string() && !dice.OneIn(4)) {
        value = Text(value, dice);
    } else {
        // Takes null, booleans and empty containers, besides the share of other values that the
        // draws above let through.
        value = OddValue(dice);
    }
}

}  // namespace glimmora::Damage
