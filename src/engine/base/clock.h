#pragma once

#include <chrono>
#include <cstdint>

namespace glimmora {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// All the time that the game may read, so that a run can be replayed. Times are in seconds and stand still
/// within a frame. Game time follows the time scale and stops during a pause; real time does neither.
/// Any thread may read them.
namespace Clock {

/// Game time that this frame covers.
float Delta();
float RealDelta();
double GameTime();
/// Real time since the start of the run.
double RealTime();
/// Frames run so far.
std::int64_t Frame();

float TimeScale();
void SetTimeScale(float scale);

UtcTime UtcNow();
LocalTime LocalNow();
LocalTime ToLocal(UtcTime time);
UtcTime ToUtc(LocalTime time);

/// Detaches the wall clock from the computer's: it reads `now`, and moves on with real time.
void SetWallClock(UtcTime now);

/// For the frame cycle: begins a frame that covers so much real time.
void Advance(double seconds, bool paused);

}  // namespace Clock
}  // namespace glimmora
