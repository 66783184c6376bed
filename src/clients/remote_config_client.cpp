#include "clients/remote_config_client.h"

#include <algorithm>

#include <fmt/core.h>

namespace glimmora {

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

}  // namespace glimmora
