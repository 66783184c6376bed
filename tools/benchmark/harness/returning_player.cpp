#include "benchmark/harness/returning_player.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/launch/glim_scene_loader.h"
#include "puzzle/state/static_data.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

constexpr double kSettlingSeconds = 0.7;

DriverOptions Prepare(const std::filesystem::path& dataDir, DriverOptions options) {
    options.dataDir = dataDir;
    options.servicesFile = dataDir / "services.json";
    Files::Replace(options.servicesFile, R"({"remote_config": {"values": {"show_interstitial": false}}})");
    return options;
}

}  // namespace

ReturningPlayer::ReturningPlayer(const std::filesystem::path& emptyDataDir, const DriverOptions& options,
                                 const SavedProgress& saved)
    : Driver(Prepare(emptyDataDir, options)) {
    Prefs::SetString("playerdata", PlayerData{.level = saved.level}.ToJson());
    if (!saved.levelProgression.empty()) Prefs::SetString("levelprogression", saved.levelProgression);
    TutorialModel::SetTutorialFinished("ftue");
    if (!WaitUntil([] { return Scenes::ActiveName().starts_with("Menu"); })) {
        throw std::runtime_error("The launch did not reach the menu.");
    }
    Wait(2);
}

void ReturningPlayer::Press(std::string_view button) {
    if (!WaitUntil([&] { return FindButton(button).value_or(ScreenItem{}).pressable == true; })) {
        throw std::runtime_error(fmt::format("There is no button \"{}\" to press.", button));
    }
    // It may still be sliding in.
    Wait(kSettlingSeconds);
    Tap(FindButton(button).value().rect.Center());
    Wait(kSettlingSeconds);
}

void ReturningPlayer::Scroll(int drags) {
    for (int i = 0; i < drags; ++i) Drag({540, 1400}, {540, 600}, 20);
}

void ReturningPlayer::OpenProBoard() {
    StaticData::mode = Mode::Free;
    StaticData::difficulty = Difficulty::Pro;
    GlimSceneLoader::LoadGame();
    RunFrame();
}

void ReturningPlayer::OpenMenu() {
    GlimSceneLoader::LoadMenu();
    RunFrame();
}

}  // namespace glimmora
