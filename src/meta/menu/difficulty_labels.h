#pragma once

#include <array>
#include <string>

#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// In the order in which the menu offers them.
inline constexpr std::array kDifficulties{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard,
                                          Difficulty::Pro};

/// The columns that a grid of so many rows has on this screen, on the board of the layout in use.
int GetWidthOfGrid(int height);

/// Columns by rows, as in "9x10".
std::string GridSizeText(Difficulty difficulty);

}  // namespace glimmora
