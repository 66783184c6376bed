#pragma once

#include <filesystem>

#include "engine/base/json.h"

namespace glimmora {

/// The settings of the local clients: the resource services.json, with the file `overrides` merged over it
/// unless that is empty. Throws, naming the file, when it cannot be read or is not a JSON object.
Json LoadServices(const std::filesystem::path& overrides);

}  // namespace glimmora
