/*
 * Launches the game under the driver and checks it after every frame. Prepare sets up the language
 * and the services file first, then the constructor hooks CheckFrame into the driver, and a failed
 * check leaves it as an exception.
 */
#include "endurance/watched_game.h"

#include "endurance/damage.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/locale.h"
#include "engine/scene/scenes.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

// Called in the base class's initialiser, so the culture and the file are in place before the
// driver is constructed.
const DriverOptions& Prepare(const Circumstances& circumstances) {
    const std::string services = Damage::Dump(circumstances.services);
    fmt::print(stderr, "Launch: {}, {}x{}, {} layout, services {:.2000}\n", circumstances.language,
               circumstances.screen.x, circumstances.screen.y, circumstances.newLayout ? "new" : "standard",
               services);
    Locale::SetCulture(circumstances.language);
    Files::Replace(circumstances.servicesFile, services);
    return circumstances;
}

}  // namespace

WatchedGame::WatchedGame(const Circumstances& circumstances)
    : Driver(Prepare(circumstances)), _failurePicture(circumstances.dataDir / "failure.png") {
    afterFrame = [this] { CheckFrame(); };
}

void WatchedGame::Note(std::string_view text) {
    fmt::print(stderr, "[{} {}] {}\n", Clock::Frame(), Scenes::ActiveName(), text);
}

void WatchedGame::Fail(const std::string& message) {
    Note(DescribeScreen());
    Log::Guard([this] { Shot(_failurePicture); });
    throw std::runtime_error(message);
}

// The limits restart first, so the watcher has the full time. The balance check comes last and
// sees what the watcher changed: a lowest count of 0 passes, -1 fails.
void WatchedGame::CheckFrame() {
    ShowSignOfLife();
    if (watcher) watcher();
    if (Log::ExceptionCount() > 0) throw std::runtime_error("An exception reached the engine.");
    const PlayerData& player = StaticData::playerData;
    if (std::min({player.coins, player.hints, player.reveals, player.simplify}) < 0) {
        Fail("The player has less than nothing: " + player.ToJson());
    }
}

}  // namespace glimmora
