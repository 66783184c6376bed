#pragma once

#include <vector>

#include "arrangement.h"

namespace glimmora::sounds {

/// The background music of the game.
std::vector<Piece> Playlist();

}  // namespace glimmora::sounds
