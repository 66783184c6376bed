#pragma once

#include "core/ui/window_impl.h"
#include "scenes/kit/basics.h"

namespace glimmora {

/// What a window of the SDK needs on its object: a canvas, a group, and one child for all that it shows. That
/// child is returned. It is active only while the window is open, and then keeps all input from the game.
SceneObject& AddWindowContent(WindowImpl& window);

/// The window that the connectivity watch opens.
void AddNoConnectionWindow();

}  // namespace glimmora
