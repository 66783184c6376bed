#pragma once

namespace glimmora {

class DebugOptionsPanel;

/// The debug console with its hidden trigger and its overlays, for the whole run.
void AddDebugConsole(DebugOptionsPanel& optionsPanel);

}  // namespace glimmora
