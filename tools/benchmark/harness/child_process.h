#pragma once

#include <functional>
#include <vector>

namespace glimmora {

/// Runs `body` in a process of its own, so that a start after it in this one is a restart, and gives what it
/// returns. Throws when it fails.
double InChildProcess(const std::function<double()>& body);
/// The same for several figures of one run.
std::vector<double> FiguresInChildProcess(const std::function<std::vector<double>()>& body);

}  // namespace glimmora
