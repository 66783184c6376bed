#pragma once

#include <nlohmann/json_fwd.hpp>

namespace glimmora {

/// Keeps members in the order written. Only declared here: sources include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace glimmora
