#pragma once

namespace glimmora {

class DebugOptionsPanel;

/// The debug options panel with the game's cheats, and its on-screen trigger.
DebugOptionsPanel& AddDebugOptionsPanel();

}  // namespace glimmora
