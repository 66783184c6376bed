#pragma once

#include "engine/async/task.h"

namespace glimmora {

/// Asks the tasks that were given it to stop. Copies share one state. Main thread only.
class Cancellation {
public:
    void Cancel() const { _signal.Succeed(); }
    bool IsCancelled() const { return _signal.GetTask().IsDone(); }
    /// Ends when `Cancel` is called.
    Task<> Signal() const { return _signal.GetTask(); }

private:
    Completion<> _signal;
};

/// Ends after so much real time; at once for none.
Task<> Delay(double seconds);
/// The same, but is cancelled as soon as `cancellation` is.
Task<> Delay(double seconds, const Cancellation& cancellation);
/// Ends in the next frame.
Task<> DelayOneFrame();

/// Ends with 0 or 1 as soon as that task has ended, however it ended. The other one runs on.
Task<int> Race(const AnyTask& first, const AnyTask& second);
/// Whether `task` ended, however it ended, before so much real time had passed.
Task<bool> EndsWithin(AnyTask task, double seconds);

/// For the frame cycle.
namespace Delays {
void Step();
void DropAll();
}  // namespace Delays

}  // namespace glimmora
