#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/strings.h"

// An enumeration that counts from zero gets names for logs and data files by declaring, beside itself:
//
//     constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }

namespace glimmora {

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

/// The member's name, or the number of a value that has none.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(value));
}

/// The member of that name, in any letter case.
template <NamedEnum Enum>
std::optional<Enum> FindEnum(std::string_view name) {
    const auto names = EnumNames(Enum{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (Strings::EqualsIgnoringCase(names[i], name)) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

/// The same, but any other text is an error that lists the choices.
template <NamedEnum Enum>
Enum ParseEnum(std::string_view name) {
    if (const auto found = FindEnum<Enum>(name)) return *found;
    std::string message = '"' + Log::Escape(name) + "\" is not one of:";
    for (const char* choice : EnumNames(Enum{})) message.append(" ").append(choice);
    throw std::invalid_argument(message);
}

}  // namespace glimmora
