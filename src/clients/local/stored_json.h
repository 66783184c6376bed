#pragma once

// For sources only: it brings in the whole JSON library.
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/platform/prefs.h"

namespace glimmora {

/// The JSON object that a local client keeps in a preference; an empty one when it is missing or damaged.
inline Json LoadStoredObject(std::string_view key) {
    if (!Prefs::Has(key)) return Json::object();
    try {
        Json stored = ParseJson(Prefs::GetString(key));
        if (stored.is_object()) return stored;
        Log::Warning("The stored \"{}\" is ignored: it is no JSON object", key);
    } catch (const std::exception& error) {
        Log::Warning("The stored \"{}\" is ignored: {}", key, DescribeJsonError(error));
    }
    return Json::object();
}

/// The text that `StoreObject` stores.
inline std::string StoredText(const Json& object) {
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline void StoreObject(std::string_view key, const Json& object) {
    Prefs::SetString(key, StoredText(object));
}

}  // namespace glimmora
