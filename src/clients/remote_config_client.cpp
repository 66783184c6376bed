#include "clients/remote_config_client.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

namespace glimmora {
namespace {

template <class Number>
Number Narrow(const RemoteValue& value) {
    using Limits = std::numeric_limits<Number>;
    const double number = value.AsDouble();
    if (number < Limits::lowest() || number > Limits::max()) {
        throw std::out_of_range(fmt::format("\"{}\" is out of range", value.text));
    }
    return static_cast<Number>(number);
}

}  // namespace

bool RemoteValue::AsBool() const {
    const auto spells = [this](std::string_view word) {
        return Strings::EqualsIgnoringCase(Strings::Trim(text), word);
    };
    if (std::ranges::any_of(std::array{"true", "1", "yes", "on"}, spells)) return true;
    if (std::ranges::any_of(std::array{"false", "0", "no", "off", ""}, spells)) return false;
    throw std::invalid_argument(fmt::format("\"{}\" is not a boolean", text));
}

double RemoteValue::AsDouble() const {
    if (const auto number = Strings::ParseReal(text)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

float RemoteValue::AsFloat() const {
    return Narrow<float>(*this);
}

int RemoteValue::AsInt() const {
    return Narrow<int>(*this);
}

void RemoteValue::CheckReadsLike(const RemoteDefault& like) const {
    std::visit(
        [this]<class T>(const T&) {
            if constexpr (std::is_same_v<T, bool>) {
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
