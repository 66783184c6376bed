#pragma once

// For sources only: it brings in the whole JSON library.
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/platform/prefs.h"

namespace glimmora {

/// The JSON object that a local client keeps in a preference; an empty one when it is missing or damaged.
inline Json LoadStoredObject(std::string_view key) {
    Json stored = Json::parse(Prefs::GetString(key), nullptr, /*allow_exceptions=*/false);
    return stored.is_object() ? std::move(stored) : Json::object();
}

inline void StoreObject(std::string_view key, const Json& object) {
    Prefs::SetString(key, object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace glimmora
