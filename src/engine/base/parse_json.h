#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace glimmora {

/// Why a text could not be read as JSON, without the piece of the text that the library quotes.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most levels of arrays and objects that `ParseJson` takes. What is stored inside an envelope must leave
/// room for the envelope's levels.
inline constexpr std::size_t kMaxJsonDepth = 64;

/// For a text from outside the game, or stored by it. Gives what the library's own parser gives, in time that
/// grows with the length of the text however wide an object is. Throws `JsonError`, and only that, when it is
/// not JSON or is nested deeper than any sane document: the library copies and prints by recursion, so such a
/// value would overflow the stack.
Json ParseJson(std::string_view text);

/// Where and why parsing failed, without the piece of the text that the library quotes: it may be a secret.
std::string DescribeJsonError(const std::exception& error);

}  // namespace glimmora
