#pragma once

namespace glimmora {

/// Puts every scene on the engine's list. The splash has index 0 and the launch screen index 1.
void RegisterScenes();

}  // namespace glimmora
