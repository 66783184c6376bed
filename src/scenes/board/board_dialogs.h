#pragma once

#include "board/game_manager.h"
#include "engine/ui/controls/button.h"

namespace glimmora {

/// The buttons of the header that open dialogs.
struct DialogOpeners {
    Button& settings;
    Button& designs;
};

/// Every dialog of the standard board, closed and wired, from back to front.
void AddBoardDialogs(SceneObject& canvas, GameManager& board, const DialogOpeners& openers);

}  // namespace glimmora
