#pragma once

#include <functional>
#include <vector>

namespace glimmora {

/// Runs `body` in a process of its own, so that a start after it in this one is a restart, and gives what it
/// returns. Throws when it fails.
double InChildProcess(const std::function<double()>& body);
/// The same for several figures of one run.
std::vector<double> FiguresInChildProcess(const std::function<std::vector<double>()>& body);

using ReportFigures = std::function<void(const std::vector<double>&)>;
/// The same for a `play` that hands its figures to the function that it is given, mid-play. The process is
/// killed there with SIGKILL, as a phone's system ends an app: nothing of the end of a run happens, and only
/// what has reached the disk is left.
std::vector<double> FiguresInChildProcessKilled(const std::function<void(const ReportFigures&)>& play);

}  // namespace glimmora
