#pragma once

#include "clip.h"

namespace glimmora::sounds {

/// The space that a sound is played in.
struct Room {
    double tailSeconds;  ///< The time its echoes take to fall by 60 dB.
    double wetLevel;
    double size = 1.0;  ///< Stretches every echo; two slightly different sizes make a stereo pair.
};

/// Returns `dry` with the room's echoes, longer by the room's tail.
Signal Reverberate(Signal dry, const Room& room);

}  // namespace glimmora::sounds
