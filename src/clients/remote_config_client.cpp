/*
 * Converts the text of a remote value to the type that the game asks for, and throws when it does
 * not fit. AsFloat and AsInt go through AsDouble and a range check. CheckReadsLike runs the same
 * conversions against the type of a default, so a value that passes can later be read as that
 * type, unless KeepsParameter let it through unread.
 */
#include "clients/remote_config_client.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/base/log.h"

namespace glimmora {
namespace {

// `kind` brings its article along: "null is not a number".
void RefuseNull(const RemoteValue& value, std::string_view kind) {
    if (value.kind == RemoteValue::Kind::Null)
        throw std::invalid_argument(fmt::format("null is not {}", kind));
}

template <class Number>
Number Narrow(const RemoteValue& value) {
    using Limits = std::numeric_limits<Number>;
    // Checked before the cast, which is undefined for a number out of range: 3000000000 is refused
    // as an int, while 3.9 becomes 3. `lowest` matters for floats, whose `min` is the smallest
    // positive normal number.
    const double number = value.AsDouble();
    if (number < Limits::lowest() || number > Limits::max()) {
        throw std::out_of_range(fmt::format("\"{}\" is out of range", Log::Escape(value.text)));
    }
    return static_cast<Number>(number);
}

}  // namespace

bool RemoteValue::AsBool() const {
    RefuseNull(*this, "a boolean");
    const auto spells = [this](std::string_view word) {
        return Strings::EqualsIgnoringCase(Strings::Trim(text), word);
    };
    // Spaces around the word and its case do not matter, so " Yes " is true. An empty text is
    // false.
    if (std::ranges::any_of(std::array{"true", "1", "yes", "on"}, spells)) return true;
    if (std::ranges::any_of(std::array{"false", "0", "no", "off", ""}, spells)) return false;
    throw std::invalid_argument(fmt::format("\"{}\" is not a boolean", Log::Escape(text)));
}

double RemoteValue::AsDouble() const {
    RefuseNull(*this, "a number");
    if (const auto number = Strings::ParseReal(text)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", Log::Escape(text)));
}

float RemoteValue::AsFloat() const {
    return Narrow<float>(*this);
}

int RemoteValue::AsInt() const {
    return Narrow<int>(*this);
}

bool RemoteValue::KeepsParameter(const RemoteDefault& like) const {
    if (kind == Kind::Unknown) return true;
    // An empty text passes for a text or boolean default; for a number it goes on to the
    // conversion.
    return kind == Kind::Text && text.empty() && !std::holds_alternative<float>(like) &&
           !std::holds_alternative<int>(like);
}

void RemoteValue::CheckReadsLike(const RemoteDefault& like) const {
    if (KeepsParameter(like)) return;
    // The results are thrown away: what counts is whether the conversion throws.
    std::visit(
        [this]<class T>(const T&) {
            if constexpr (std::is_same_v<T, std::string>) {
                RefuseNull(*this, "a text");
            } else if constexpr (std::is_same_v<T, bool>) {
                AsBool();
            } else if constexpr (std::is_same_v<T, float>) {
                AsFloat();
            } else if constexpr (std::is_same_v<T, int>) {
                AsInt();
            }
        },
        like);
}

}  // namespace glimmora
