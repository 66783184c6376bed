#pragma once

#include <string>

#include "puzzle/state/game_kinds.h"

/// The ways from the menu to the board. Each sets the game's state, may ask for an interstitial, and loads
/// the board without waiting for the ad.
namespace glimmora::GameStart {

/// At the player's level.
void Quest();
void Free(Difficulty difficulty);
/// At the difficulty chosen on the theme list.
void Theme(const std::string& theme);
void Daily(Difficulty difficulty);

}  // namespace glimmora::GameStart
