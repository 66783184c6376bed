#pragma once

#include <vector>

#include "puzzle/board/a_game_manager.h"

/// The words found in a quest or theme grid, which are kept under its seed until it is won.
namespace glimmora::SavedWords {

/// In the order found. Indices that the board's grid does not have are left out.
std::vector<int> Load(const AGameManager& board);
/// Saves nothing during a tutorial, nor for a finished grid: the seed is by then that of the next one.
void SaveLevelProgression(const AGameManager& board);
/// For a won grid, before the win moves the seed on. Saves only when the grid had words saved.
void Forget();

}  // namespace glimmora::SavedWords
