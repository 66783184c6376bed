#pragma once

#include <functional>

/// The thread that runs the frames, and the way to it from every other.
namespace glimmora::MainThread {

bool IsCurrent();

/// Queues `action` for the start of the next frame. Any thread may call this; actions run in order.
void Post(std::function<void()> action);

/// For the frame cycle.
void RunPosted();
void DropPosted();

}  // namespace glimmora::MainThread
