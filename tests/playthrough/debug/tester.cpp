/*
 * Supplies the steps shared by the debug tests: starting the game against a local server, opening
 * the console, and finding, tapping and filling in its rows. Input goes through Player, so frames
 * run as they would in play, and the waits give pages and requests time to settle.
 */
#include "playthrough/debug/tester.h"

#include <nlohmann/json.hpp>

#include "engine/platform/display.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "playthrough/board_playthrough.h"

namespace glimmora {
namespace {

GameSetup WithServer(GameSetup setup, const std::string& address) {
    Json services{{"endpoints", {{"device", address}, {"probe", address}, {"spreadsheets", address}}},
                  {"consent", {{"required", false}}}};
    // Merging goes key by key into nested objects and the test's values win. A test that sets only
    // the device endpoint thus keeps the local address for the others.
    if (!setup.services.empty()) services.update(Json::parse(setup.services), /*merge_objects=*/true);
    setup.services = services.dump();
    return setup;
}

}  // namespace

// The address can be read here because server is declared before player and so is constructed
// first.
Tester::Tester(GameSetup setup) : player(WithServer(std::move(setup), server->Address())) {}

void Tester::Launch() {
    // A record left by an earlier run is kept, so progress carries over between runs.
    if (!Prefs::Has("playerdata")) Prefs::SetString("playerdata", PlayerAt(12).ToJson());
    Prefs::SetInt("Tutorial_ftue", 1);
    player.WaitForScene("Menu");
    player.Wait(1);
}

void Tester::TapTrigger(int times) {
    for (int i = 0; i < times; ++i) player.Tap(player.Locate("HiddenTrigger").value());
}

void Tester::OpenConsole(std::string_view page) {
    TapTrigger();
    player.TapButton(fmt::format("Tabs/{}", page));
}

void Tester::Tap(std::string_view name) {
    const auto locate = [&] {
        const std::optional<Vec2> point = player.Locate(name);
        if (!point) throw std::runtime_error(fmt::format("There is no \"{}\".", name));
        return *point;
    };
    // On a screen 1920 high the grip is at 1152 and the reach is 576, so anything between 576 and
    // 1728 is tapped without dragging.
    const Vec2 grip{Display::Size().x / 2, Display::Size().y * 0.6f};
    const float reach = Display::Size().y * 0.3f;
    for (int drags = 0; drags < 20 && std::abs(locate().y - grip.y) > reach; ++drags) {
        const float before = locate().y;
        player.Down(grip);
        player.Move(grip + Vec2(0, std::copysign(40, grip.y - before)));
        player.Move(grip + Vec2(0, std::copysign(reach, grip.y - before)));
        // Resting before it lifts, the finger leaves the page no momentum.
        player.Wait(0.3);
        player.Up();
        player.Wait(0.7);
        // The page hardly moved, so it has reached its end and more dragging would not help.
        if (std::abs(locate().y - before) < 1) break;
    }
    player.Tap(locate());
    player.RunFrame();
}

void Tester::Enter(std::string_view row, std::string_view text) {
    Tap(fmt::format("{}/Field", row));
    player.Type(text);
    player.RunFrame();
}

void Tester::WaitForNetwork() {
    // A request may start a little after the tap; checking at once could find none in flight and
    // return too early.
    player.Wait(0.5);
    player.WaitUntil([] { return Http::InFlight() == 0; });
    player.Wait(0.1);
}

void TesterPlaythrough::RunOnce(const std::function<void(Tester&)>& play) const {
    InOwnProcess([&] {
        Tester tester(setup);
        play(tester);
    });
}

}  // namespace glimmora
