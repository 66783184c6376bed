/*
 * Converts stored JSON values to and from plain types on top of the virtual map operations. Each
 * getter fetches the value through `GetData`, so a missing key throws there, before any
 * conversion. The setters share one path that changes the map and then saves it.
 */
#include "core/storage/data_manager.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace glimmora {
namespace {

[[noreturn]] void ThrowNotConvertible(const Json& data, std::string_view type) {
    throw std::invalid_argument(fmt::format("{} cannot be read as {}", data.dump(), type));
}

// Null, arrays, objects and text that does not parse all end in the throw.
double ToNumber(const Json& data) {
    if (data.is_number()) return data.get<double>();
    if (data.is_boolean()) return data.get<bool>() ? 1 : 0;
    if (data.is_string()) {
        if (const auto number = Strings::ParseReal(data.get<std::string>())) return *number;
    }
    ThrowNotConvertible(data, "a number");
}

}  // namespace

// Text is parsed as an integer directly, without passing through a double. Other values are
// rounded, in the default mode with halves going to the even side: 2.5 gives 2 and 3.5 gives 4.
// The range is checked before the cast, which is undefined for a double that does not fit an int.
int IDataManager::GetInt(const std::string& key) const {
    using Limits = std::numeric_limits<int>;
    const Json& data = GetData(key);
    if (data.is_string()) {
        if (const auto number = Strings::ParseInt(data.get<std::string>())) return *number;
    } else if (const double rounded = std::nearbyint(ToNumber(data));
               rounded >= Limits::min() && rounded <= Limits::max()) {
        return static_cast<int>(rounded);
    }
    ThrowNotConvertible(data, "a 32-bit integer");
}

bool IDataManager::GetBool(const std::string& key) const {
    const Json& data = GetData(key);
    // Any number but 0 is true, while text must match one of the two `BoolText` words, apart from
    // case and outer spaces.
    if (!data.is_string()) return ToNumber(data) != 0;
    for (const bool value : {true, false}) {
        if (Strings::EqualsIgnoringCase(Strings::Trim(GetString(key)), Strings::BoolText(value)))
            return value;
    }
    ThrowNotConvertible(data, "a boolean");
}

float IDataManager::GetFloat(const std::string& key) const {
    return static_cast<float>(ToNumber(GetData(key)));
}

std::string IDataManager::GetString(const std::string& key) const {
    const Json& data = GetData(key);
    if (data.is_boolean()) return Strings::BoolText(data.get<bool>());
    // Text is returned as it is, since `dump` would add quotes and escapes.
    return data.is_string() ? data.get<std::string>() : data.dump();
}

void IDataManager::SetInt(const std::string& key, int value) {
    SetAndSave(key, value);
}

void IDataManager::SetBool(const std::string& key, bool value) {
    SetAndSave(key, value);
}

void IDataManager::SetFloat(const std::string& key, float value) {
    // By way of its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149.
    SetAndSave(key, Strings::ParseReal(fmt::format("{}", value)).value_or(value));
}

void IDataManager::SetString(const std::string& key, const std::string& value) {
    SetAndSave(key, value);
}

// The order matters: the save must include the new value. If saving throws, the change is not
// undone here.
void IDataManager::SetAndSave(const std::string& key, const Json& data) {
    SetData(key, data);
    SaveData();
}

}  // namespace glimmora
