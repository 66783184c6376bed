#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace glimmora {

/// For a text from outside the game, or stored by it. Gives what the library's own parser gives, in time that
/// grows with the length of the text however wide an object is. Throws when it is not JSON, or is nested
/// deeper than any sane document: the library copies and prints by recursion, so such a value would overflow
/// the stack.
Json ParseJson(std::string_view text);

/// Where and why parsing failed, without the piece of the text that the library quotes: it may be a secret.
std::string DescribeJsonError(const std::exception& error);

}  // namespace glimmora
