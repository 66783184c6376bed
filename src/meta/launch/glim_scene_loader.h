#pragma once

#include <string>

namespace glimmora {

enum class GlimScene { Unset = -1, Menu, Game };

/// Changes between the menu and the board of the layout in use. The new scene opens in the next frame.
namespace GlimSceneLoader {

/// The one that was asked for last, whether or not it is open yet.
inline GlimScene ActiveScene = GlimScene::Menu;

void LoadGame();
void LoadMenu();

/// For a change of scene, which does not wait for the ad. Asks for none unless the remote configuration,
/// which holds the rules for ads, has been fetched.
void AskForInterstitial(const std::string& placement);

}  // namespace GlimSceneLoader
}  // namespace glimmora
