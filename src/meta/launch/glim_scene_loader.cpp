/*
 * Notes which scene is wanted and loads the one that fits the layout. The layout switch is read at
 * each call, so it has to be set before the first.
 */
#include "meta/launch/glim_scene_loader.h"

#include "engine/scene/scenes.h"
#include "puzzle/state/game_settings_selector.h"
#include "sdk/norvik_sdk.h"

namespace glimmora::GlimSceneLoader {

void LoadGame() {
    ActiveScene = GlimScene::Game;
    Scenes::Load(GameSettingsSelector::RemoteConfigUseNewDA ? "BoardNewDA" : "Board2");
}

void LoadMenu() {
    ActiveScene = GlimScene::Menu;
    Scenes::Load(GameSettingsSelector::RemoteConfigUseNewDA ? "MenuNewDA" : "Menu");
}

void AskForInterstitial(const std::string& placement) {
    if (NorvikSdk::IsRemoteConfigFetched()) NorvikSdk::ShowInterstitial(placement, false);
}

}  // namespace glimmora::GlimSceneLoader
