#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace glimmora {

double FramePacer::Wait(int framesPerSecond) {
    using namespace std::chrono;
    // Counting from when the last frame was due keeps oversleeping from adding up. A stall is not made up
    // for.
    _due = std::max(_due + nanoseconds(1s) / framesPerSecond, steady_clock::now());
    std::this_thread::sleep_until(_due);
    const Time now = steady_clock::now();
    return duration<double>(now - std::exchange(_last, now)).count();
}

}  // namespace glimmora
