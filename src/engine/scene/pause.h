#pragma once

namespace glimmora {

/// Pauses the game for as long as it lives: game time stands still and sound is silent, while frames, real
/// time and touches go on. Components hear `OnPause` when the first one begins and the last one ends.
class Pause {
public:
    Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    ~Pause();

    static bool IsActive();
};

}  // namespace glimmora
