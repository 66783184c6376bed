/*
 * Picks the registered subclass that a JSON object names, as an index that serves for the caller's
 * parallel list of readers.
 */
#include "core/json/polymorphic_json_converter.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace glimmora {

bool JsonDiscriminator::IsNull(const Json& json) {
    return json.is_null();
}

std::size_t JsonDiscriminator::Choose(const std::vector<Json>& claims, const Json& object) const {
    // Checked on each read, so a clash shows even when the object names some other class.
    for (const Json& claim : claims) {
        if (std::ranges::count(claims, claim) > 1)
            throw std::invalid_argument("Duplicate Classes claiming type");
    }
    const auto member = object.find(PropertyName);
    const auto claim = member == object.end() ? claims.end() : std::ranges::find(claims, *member);
    if (claim == claims.end()) throw std::runtime_error("Unknown Type");
    return static_cast<std::size_t>(claim - claims.begin());
}

}  // namespace glimmora
