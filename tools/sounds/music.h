#pragma once

#include "arrangement.h"

#include <vector>

namespace glimmora::sounds {

/// The background music of the game.
std::vector<Piece> Playlist();

} // namespace glimmora::sounds
