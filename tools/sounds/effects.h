#pragma once

#include <string_view>
#include <vector>

#include "clip.h"
#include "instrument.h"

namespace glimmora::sounds {

/// One instrument's phrase within an effect.
struct Layer {
    Instrument instrument;
    std::string_view phrase;
    double level = 1.0;
};

/// How an effect ends.
enum class Ending {
    Dry,      ///< With its last note, for sounds that come in quick succession.
    Ringing,  ///< With the echo of a small room.
    Looping,  ///< Exactly on its last step, so that it repeats in time and without a seam.
};

/// The recipe for one sound effect.
struct Effect {
    std::string_view name;
    double stepSeconds;
    double peak;
    Ending ending;
    std::vector<Layer> layers;
};

/// Every effect of the game.
std::vector<Effect> Effects();

/// Renders an effect in mono.
Clip Render(const Effect& effect);

}  // namespace glimmora::sounds
