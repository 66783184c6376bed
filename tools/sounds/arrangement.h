#pragma once

#include <string_view>
#include <vector>

#include "clip.h"
#include "instrument.h"

namespace glimmora::sounds {

/// One bar of a tune.
struct Bar {
    std::string_view root;  ///< The bass note; the chord is the scale's triad on it.
    std::string_view melody;
};

/// A run of bars played at one strength.
struct Section {
    std::vector<Bar> bars;
    double level;
};

/// A tune and the way it is to be played.
struct Piece {
    std::string_view name;
    double stepSeconds;
    Instrument lead;
    Instrument accompaniment;
    /// The broken chord under every bar, as scale degrees above its root. One per step, so it sets the metre.
    std::vector<int> figure;
    /// The last bar of the last section is the closing chord.
    std::vector<Section> sections;
};

/// Plays a piece in stereo over bass, held chords and its figure, slowing into a chord that dies away.
/// Throws std::invalid_argument when a melody does not fill its bar.
Clip Render(const Piece& piece);

}  // namespace glimmora::sounds
