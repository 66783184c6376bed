#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/json.h"
#include "engine/base/json_object_builder.h"
#include "engine/base/type_name.h"

/// Writes a map whose keys are enumerators as a JSON object whose member names are their numbers.
/// A source that calls `Write` includes <nlohmann/json.hpp>.
namespace glimmora::DictionaryNumericEnumKeysConverter {

template <class T>
constexpr bool CanConvert() {
    return requires {
        typename T::mapped_type;
        requires std::is_enum_v<typename T::key_type>;
    };
}

/// Keeps the map's own order; a null map becomes a JSON null. Throws for a type that it cannot convert.
template <class T>
void Write(std::same_as<Json> auto& json, const T* map) {
    if (!map) {
        json = nullptr;
    } else if constexpr (CanConvert<T>()) {
        using Number = std::underlying_type_t<typename T::key_type>;
        json = json.object();
        // Distinct enumerators have distinct numbers.
        JsonObjectBuilder members(json);
        for (const auto& [key, value] : *map) members.Append(std::to_string(static_cast<Number>(key)), value);
    } else {
        throw std::logic_error("Can't parse value type '" + TypeName(typeid(T)) +
                               "' as a supported dictionary type.");
    }
}

/// The conversion goes one way only.
[[noreturn]] inline void Read(const Json& /*json*/) {
    throw std::logic_error("Reading isn't implemented by the DictionaryNumericEnumKeysConverter converter.");
}

}  // namespace glimmora::DictionaryNumericEnumKeysConverter
