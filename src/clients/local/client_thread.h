#pragma once

#include <functional>

/// Where the local clients give the answers that a real client gives on a thread of its own. Jobs run one at
/// a time, in order, and really off the main thread; yet the frame that starts a job waits for it, so the
/// same options give the same run.
namespace glimmora::ClientThread {

/// Runs `job` after so much real time, and never before this call has returned. Any thread may call this.
void RunAfter(double seconds, std::function<void()> job);

/// Lets a job run beside the main thread for up to a frame, to bring races out.
void SetFreeRunning(bool freeRunning);

}  // namespace glimmora::ClientThread
