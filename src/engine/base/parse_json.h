#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace glimmora {

/// For a text from outside the game. Throws when it is not JSON, or is nested deeper than any sane document:
/// the library copies and prints by recursion, so such a value would overflow the stack.
Json ParseJson(std::string_view text);

}  // namespace glimmora
