#pragma once

#include "engine/async/task.h"

namespace glimmora::TaskExts {

/// Reports the task's exception once it has ended with one. Success and cancellation log nothing.
inline void LogExceptionIfFaulted(const AnyTask& task) {
    task.Forget();
}

}  // namespace glimmora::TaskExts
