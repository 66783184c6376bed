#pragma once

#include <cstdlib>
#include <memory>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/base/json.h"
#include "support/engine_test.h"

namespace glimmora {

/// Where play-throughs that can leave pictures of what they see put them: GLIMMORA_SHOTS, or null for none.
inline const char* ShotsFolder() {
    return std::getenv("GLIMMORA_SHOTS");
}

/// The device and the moment that a run of the game starts on.
struct GameSetup : DriverOptions {
    /// As the environment would name it: "en_US", "ja", "tr_TR".
    std::string language = "en_US";
    /// JSON to merge over the services' settings, in which the remote value "show_interstitial" is false.
    std::string services;
};

/// A driver that knows what it expects. A step that cannot be taken throws, with the screen's content in
/// the message, which ends the case there. An exception that reaches the engine fails the case.
class Player : public Driver {
public:
    explicit Player(const GameSetup& setup);
    ~Player();

    /// Waits until the button is pressable and at rest, and taps it. `name` is the end of its path, or its
    /// text.
    void TapButton(std::string_view name);
    void WaitForScene(std::string_view name);
    void WaitForText(std::string_view fragment);

    /// Both wait for a full-screen test ad, and return when the game has heard that it is closed. The first
    /// sits it out; the second closes it as soon as it can.
    void WatchAd();
    void SkipAd();
    bool SeesAd() const { return Locate("TestAd").has_value(); }

    bool HasText(std::string_view fragment) const { return FindText(fragment).has_value(); }
    bool CanPress(std::string_view name) const;
    /// The visible text of the object whose path ends in `name`, or else the first one inside it.
    std::string TextOf(std::string_view name) const;
    /// Fails the case for each visible text that overflows or lacks a glyph.
    void ExpectTextsFit() const;

    /// The records of "analytics", "attribution" or "crash" as an array, oldest first; only those called
    /// `name` if one is given.
    Json Outbox(std::string_view client, std::string_view name = {}) const;

    int expectedExceptions = 0;

private:
    void CloseAdWith(std::string_view button);
    void Require(bool condition, std::string_view what, std::string_view name) const;
};

/// A case that plays the whole game in a data folder of its own. Change `setup` before starting.
class Playthrough : public testing::Test {
protected:
    Playthrough() { setup.dataDir = folder.Path(); }

    /// For a case of one run. No frame has run yet, so `Prefs` can still be set.
    Player& Start();
    /// For a case that restarts the game: each call is one run from launch to exit, in a process of its own.
    /// Only the data folder carries over.
    void PlayOnce(const std::function<void(Player&)>& play) const;
    /// The same, but the run is killed when `play` returns, before the game can end or save anything more.
    void PlayUntilKilled(const std::function<void(Player&)>& play) const;

    TempFolder folder;
    LogRecorder log;
    GameSetup setup;

private:
    std::unique_ptr<Player> _player;
};

}  // namespace glimmora
