/*
 * Stores the player's choice in StaticData and then runs one shared sequence, so the choice is in
 * place before the scene load is requested.
 */
#include "meta/menu/game_start.h"

#include "meta/audio/audio_manager.h"
#include "meta/launch/glim_scene_loader.h"
#include "puzzle/state/static_data.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora::GameStart {
namespace {

void Start(Mode mode, const std::string& placement, bool allowsAd = true) {
    StaticData::mode = mode;
    PlaySound(Sounds::Button);
    if (allowsAd) GlimSceneLoader::AskForInterstitial(placement);
    GlimSceneLoader::LoadGame();
}

}  // namespace

void Quest() {
    StaticData::SetLevel(StaticData::playerData.level);
    // The quest is the one start that skips the ad request during a tutorial; the others leave
    // allowsAd at its default of true.
    Start(Mode::Quest, "start_quest_mode", !TutorialModel::IsInTutorial());
}

void Free(Difficulty difficulty) {
    StaticData::difficulty = difficulty;
    Start(Mode::Free, "start_free_mode");
}

void Theme(const std::string& theme) {
    StaticData::SetTheme(theme);
    Start(Mode::Theme, "start_theme_game");
}

void Daily(Difficulty difficulty) {
    StaticData::difficulty = difficulty;
    Start(Mode::Daily, "open_daily_puzzle");
}

}  // namespace glimmora::GameStart
