#pragma once

#include "driver/driver.h"
#include "endurance/circumstances.h"

namespace glimmora {

/// One launch, in a round's child process. Any frame throws in which an exception has reached the engine, or
/// after which the player has less than nothing of coins or of a perk.
class WatchedGame : public Driver {
public:
    explicit WatchedGame(const Circumstances& circumstances);

    /// Writes a line to the round's log, with the frame and the scene.
    static void Note(std::string_view text);
    /// Throws with that message, after logging the screen's content and saving a picture of it.
    [[noreturn]] void Fail(const std::string& message);

    /// Further work for the end of every frame.
    std::function<void()> watcher;

private:
    void CheckFrame();

    std::filesystem::path _failurePicture;
};

}  // namespace glimmora
