/*
 * Starts the game on a data folder with a prepared player and brings it to the menu, then offers
 * the steps that benchmarks repeat. The services file is written before the base driver is
 * constructed, the preferences after it but before waiting for the menu. Opening a board or the
 * menu goes straight to the scene loader, without tapping.
 */
#include "benchmark/harness/returning_player.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/launch/glim_scene_loader.h"
#include "puzzle/state/static_data.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

constexpr double kSettlingSeconds = 0.7;

DriverOptions Prepare(const std::filesystem::path& dataDir, DriverOptions options,
                      const ReturningPlayer::Start& start) {
    // The folder and services file set here override those in the caller's options.
    options.dataDir = dataDir;
    options.servicesFile = dataDir / "services.json";
    const Json remoteConfig = start.remoteConfigUrl.empty() ? Json{{"values", {{"show_interstitial", false}}}}
                                                            : Json{{"url", start.remoteConfigUrl}};
    Json services{{"remote_config", remoteConfig}};
    // Zero leaves the entry out, so the file sets no cap.
    if (start.outboxMaxBytes > 0) services["outbox"] = {{"max_bytes", start.outboxMaxBytes}};
    Files::Replace(options.servicesFile, services.dump());
    return options;
}

}  // namespace

ReturningPlayer::ReturningPlayer(const std::filesystem::path& dataDir, const DriverOptions& options,
                                 const Start& start)
    : Driver(Prepare(dataDir, options, start)) {
    Prefs::SetString("playerdata", PlayerData{.level = start.level}.ToJson());
    TutorialModel::SetTutorialFinished("ftue");
    // Runs after the default records are stored, so it can replace them, the level included.
    if (start.prepare) start.prepare();
    if (!WaitUntil([] { return Scenes::ActiveName().starts_with("Menu"); })) {
        throw std::runtime_error("The launch did not reach the menu.");
    }
    Wait(2);
}

void ReturningPlayer::Press(std::string_view button) {
    // A missing button gives an item whose state is empty, which does not equal true, so the wait
    // goes on.
    if (!WaitUntil([&] { return FindButton(button).value_or(ScreenItem{}).pressable == true; })) {
        throw std::runtime_error(fmt::format("There is no button \"{}\" to press.", button));
    }
    // It may still be sliding in.
    Wait(kSettlingSeconds);
    // Looked up again because its place may have changed while it settled.
    Tap(FindButton(button).value().rect.Center());
    Wait(kSettlingSeconds);
}

void ReturningPlayer::Scroll(int drags) {
    // Each drag moves up by 800, so three cover 2400; zero does nothing.
    for (int i = 0; i < drags; ++i) Drag({540, 1400}, {540, 600}, 20);
}

void ReturningPlayer::OpenProBoard() {
    // Mode and difficulty are shared state, set before the load and left so afterwards.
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
