#pragma once

#include <iosfwd>

#include "driver/driver.h"

namespace glimmora {

/// Answers each line of `input` with one line of JSON, until the input ends or the game quits. A command
/// that fails is answered with its error; a missing resource is answered and then thrown.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace glimmora
