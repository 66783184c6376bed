#include "engine/base/clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace glimmora::Clock {
namespace {

using namespace std::chrono;

/// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr double kLongestGameFrame = 1.0 / 3;

std::atomic<float> gameDelta = 0;
std::atomic<float> realDelta = 0;
std::atomic<float> timeScale = 1;
std::atomic<double> gameTime = 0;
std::atomic<double> realTime = 0;
std::atomic<std::int64_t> frame = 0;

std::atomic<bool> wallClockIsSet = false;
/// What the wall clock read when real time was zero.
std::atomic<UtcTime> wallClockOrigin;

milliseconds SinceStart() {
    return round<milliseconds>(duration<double>(realTime.load()));
}

seconds ZoneOffset(UtcTime time) {
    const std::time_t moment = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&moment, &fields);
    return seconds(fields.tm_gmtoff);
}

}  // namespace

float Delta() {
    return gameDelta;
}

float RealDelta() {
    return realDelta;
}

double GameTime() {
    return gameTime;
}

double RealTime() {
    return realTime;
}

std::int64_t Frame() {
    return frame;
}

float TimeScale() {
    return timeScale;
}

void SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

UtcTime UtcNow() {
    return wallClockIsSet ? wallClockOrigin.load() + SinceStart() : floor<milliseconds>(system_clock::now());
}

LocalTime LocalNow() {
    return ToLocal(UtcNow());
}

LocalTime ToLocal(UtcTime time) {
    return LocalTime(time.time_since_epoch() + ZoneOffset(time));
}

UtcTime ToUtc(LocalTime time) {
    // The offset depends on the answer, so a first guess picks the side of a daylight-saving change.
    const UtcTime asIfUtc(time.time_since_epoch());
    return asIfUtc - ZoneOffset(asIfUtc - ZoneOffset(asIfUtc));
}

void SetWallClock(UtcTime now) {
    wallClockOrigin = now - SinceStart();
    wallClockIsSet = true;
}

void Advance(double seconds, bool paused) {
    const double gameSeconds = paused ? 0 : std::min(seconds, kLongestGameFrame) * timeScale;
    realDelta = static_cast<float>(seconds);
    gameDelta = static_cast<float>(gameSeconds);
    realTime += seconds;
    gameTime += gameSeconds;
    ++frame;
}

}  // namespace glimmora::Clock
