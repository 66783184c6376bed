#pragma once

#include "engine/base/json.h"
#include "playthrough/playthrough.h"
#include "support/loopback_server.h"

namespace glimmora {

/// A returning player with a web server on this computer, which stands behind every endpoint of the SDK.
class Tester {
public:
    explicit Tester(GameSetup setup);

    /// Runs from launch to the menu.
    void Launch();
    void TapTrigger(int times = 5);
    /// On that page, once the server has allowed the device.
    void OpenConsole(std::string_view page);
    bool SeesConsole() const { return player.HasText("Debug console"); }

    /// Drags the open page until the object is in the middle of the screen, or as near as it gets, and taps
    /// it.
    void Tap(std::string_view name);
    /// Taps a field and types.
    void Enter(std::string_view row, std::string_view text);
    /// Until every request has been answered.
    void WaitForNetwork();

    LogRecorder log;
    /// Emptying it stops the server.
    std::optional<LoopbackServer> server{std::in_place};
    Player player;
};

class TesterPlaythrough : public Playthrough {
protected:
    /// One run of the game, in a process of its own. No frame has run yet.
    void RunOnce(const std::function<void(Tester&)>& play) const;
};

}  // namespace glimmora
