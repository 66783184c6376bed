#pragma once

#include <iosfwd>

#include "driver/driver.h"

namespace glimmora {

/// Answers each line of `input` with one line of JSON, until the input ends or the game quits. A command
/// that fails is answered with its error; a missing resource is answered and then thrown.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);
/// The same from a descriptor, such as standard input, read only when the driver says that the game goes on.
void ServeCommands(Driver& driver, int input, std::ostream& output);

}  // namespace glimmora
