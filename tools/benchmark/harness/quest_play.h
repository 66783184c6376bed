#pragma once

#include "benchmark/harness/returning_player.h"

namespace glimmora {

/// A new player past the guided tutorial, with the coins and perks that the game starts them with.
ReturningPlayer::Start NewPlayerStart();

/// Presses on through whatever comes up until the next board can be played. Throws when it does not come.
void GetToBoard(Driver& player);
/// Finds every word of the next board, which must be of that quest level. Throws when it is not won.
void WinLevel(Driver& player, int level);

}  // namespace glimmora
