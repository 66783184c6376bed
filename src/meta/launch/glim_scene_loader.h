#pragma once

namespace glimmora {

enum class GlimScene { Unset = -1, Menu, Game };

/// Changes between the menu and the board of the layout in use. The new scene opens in the next frame.
namespace GlimSceneLoader {

/// The one that was asked for last, whether or not it is open yet.
inline GlimScene ActiveScene = GlimScene::Menu;

void LoadGame();
void LoadMenu();

}  // namespace GlimSceneLoader
}  // namespace glimmora
