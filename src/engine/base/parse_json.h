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

/// The most objects and arrays that a value read by `ParseJson` holds one inside another.
inline constexpr std::size_t kMaxJsonDepth = 64;

/// For a text from outside the game, or stored by it. Gives what the library's own parser gives, in time that
/// grows with the length of the text however wide an object is. Throws `JsonError`, and only that, when it is
/// not JSON or is nested deeper than any sane document: the library copies and prints by recursion, so such a
/// value would overflow the stack. A value that will be stored inside `enclosingLevels` objects must leave
/// room for them, or it could not be read back from there.
Json ParseJson(std::string_view text, std::size_t enclosingLevels = 0);

/// Where and why parsing failed, without the piece of the text that the library quotes, such as what it last
/// read or a number too large for it: it may be a secret, or megabytes long. Ready for a line, as
/// `Log::EscapeMessage` makes a message.
std::string DescribeJsonError(const std::exception& error);

}  // namespace glimmora
