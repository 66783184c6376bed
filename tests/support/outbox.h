#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace glimmora {

/// What the local client "analytics", "attribution" or "crash" has written in the running engine's folder: an
/// array, oldest first, of all records or of those called `name`.
Json ReadOutbox(std::string_view client, std::string_view name = {});

}  // namespace glimmora
