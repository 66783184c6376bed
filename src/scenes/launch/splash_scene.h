#pragma once

namespace glimmora {

/// The first thing on the screen: the game's name under the evening sky.
void BuildSplashScene();

}  // namespace glimmora
