#pragma once

#include <span>

#include "clip.h"
#include "notation.h"

namespace glimmora::sounds {

/// One sine component of a timbre.
struct Partial {
    double ratio;  ///< Its frequency as a multiple of the note's.
    double level;
    double decaySeconds;  ///< The time it takes to fall to 1/e.
};

/// A timbre: decaying sines under an envelope that starts and ends at zero, so that no note clicks.
struct Instrument {
    std::span<const Partial> partials;
    double attackSeconds;
    double releaseSeconds;  ///< How long a note rings on after it is let go.
};

/// When, for how long and how loudly a note is played.
struct Stroke {
    double startSeconds;
    double heldSeconds;
    double level;
};

/// Mixes one note into `signal`, which grows as needed.
void Play(Signal& signal, const Instrument& instrument, Pitch pitch, const Stroke& stroke);

}  // namespace glimmora::sounds
