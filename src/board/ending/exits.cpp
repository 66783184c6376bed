/*
 * Takes the player off the board, to the menu or to another grid, and sends the analytics event or
 * interstitial request that goes with the way out. The choices hang on the static mode as it
 * stands when the button is pressed; these handlers keep no state of their own. The back button
 * either saves and leaves at once or opens the quit dialog.
 */
#include "board/ending/exits.h"

#include "board/grid_plan.h"
#include "board/play/saved_words.h"
#include "meta/analytics/analytics.h"
#include "meta/audio/audio_manager.h"
#include "meta/launch/glim_scene_loader.h"
#include "puzzle/board/grid_generator.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

/// A guided tutorial holds the player only while it runs: one that was refused or has failed never finishes.
bool IsLearning() {
    // Without NewFtue two things must hold: the flag is still set and kFtue is unfinished. The
    // board's own lesson clears the flag when it ends, which frees the back button again.
    if (GameSettingsSelector::NewFtue) return TutorialModel::IsInTutorial();
    return StaticData::shouldShowTutorial && !TutorialModel::IsTutorialFinished(kFtue);
}

}  // namespace

void Exits::BackBtn() {
    if (IsLearning()) return;
    // Set ahead of the branch, so that both ways out, at once or through the dialog, reach the
    // menu with the theme list asked for.
    if (StaticData::mode == Mode::Theme) StaticData::showThemeMenu = true;

    const bool keepsWords = _board.Object().Get<GridGenerator>()->ShouldSaveProgress();
    if (!keepsWords || GameSettingsSelector::RemoteConfigUseRandomLevel) return ToggleQuitContainer();
    PlaySound(Sounds::Button);
    // Must come before QuitGame, which loads the menu.
    SavedWords::SaveLevelProgression(_board);
    QuitGame();
}

void Exits::ToggleQuitContainer() {
    PlaySound(Sounds::Button);
    view.quitContainer->Toggle();
}

void Exits::QuitGame() {
    Ferrow::Analytics& analytics = *Ferrow::Analytics::instance;
    analytics.GameAbortedEvent();
    const std::string difficulty = NameOf(StaticData::difficulty);
    if (StaticData::mode == Mode::Free) analytics.InfinitePuzzleAbortedEvent(difficulty);
    if (StaticData::mode == Mode::Daily) analytics.DailyPuzzleAbortedEvent(difficulty, "main_menu");
    GlimSceneLoader::LoadMenu();
}

void Exits::ThreeDotsBtn() {
    if (StaticData::mode != Mode::Theme) return;
    PlaySound(Sounds::Button);
    StaticData::showThemeMenu = true;
    GlimSceneLoader::LoadMenu();
}

void Exits::CloseQuestList() {
    PlaySound(Sounds::Button);
    view.questList->Close();
}

void Exits::NextBtn() {
    PlaySound(Sounds::Button);
    if (!TutorialModel::IsInTutorial()) GlimSceneLoader::AskForInterstitial("next_level");
    // A quest's level was already moved on when the win was settled, so loading the game again
    // brings the next one.
    StaticData::mode == Mode::Daily ? GlimSceneLoader::LoadMenu() : GlimSceneLoader::LoadGame();
}

void Exits::LostMenu() {
    PlaySound(Sounds::Button);
    GlimSceneLoader::AskForInterstitial("lost_menu");
    GlimSceneLoader::LoadMenu();
}

void Exits::LostRetry() {
    PlaySound(Sounds::Button);
    GlimSceneLoader::AskForInterstitial("retry_level");
    GlimSceneLoader::LoadGame();
}

}  // namespace glimmora
