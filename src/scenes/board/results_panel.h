#pragma once

#include "board/game_manager.h"

namespace glimmora {

/// The standard board's results, with the coin counter over them.
void AddResultsPanel(SceneObject& canvas, GameManager& board);

}  // namespace glimmora
