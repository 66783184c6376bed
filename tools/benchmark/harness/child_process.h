#pragma once

#include <functional>

namespace glimmora {

/// Runs `body` in a process of its own, so that a start after it in this one is a restart, and gives what it
/// returns. Throws when it fails.
double InChildProcess(const std::function<double()>& body);

}  // namespace glimmora
