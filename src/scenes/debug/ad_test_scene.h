#pragma once

namespace glimmora {

/// Buttons for trying the SDK's ads and events without the game. Nothing in the game leads here.
void BuildAdTestScene();

}  // namespace glimmora
