#pragma once

#include <functional>
#include <string>

#include "driver/driver.h"

namespace glimmora {

/// What a benchmark changes in the start.
struct ReturningStart {
    /// The quest level. By default the first at which every design is earned.
    int level = 611;
    /// The server that answers for the remote values, in place of the services file. Its answer must then
    /// hold "show_interstitial": false.
    std::string remoteConfigUrl;
    /// Called before the first frame, as to store preferences.
    std::function<void()> prepare;
    /// The outbox's cap in bytes, when a record should pass the default one and still be written.
    int outboxMaxBytes = 0;
};

/// A player who has finished the tutorial and earned every design, in the menu. No interstitial interrupts.
class ReturningPlayer : public Driver {
public:
    using Start = ReturningStart;

    /// Throws when the menu does not open. A data folder that a player has already left serves too.
    ReturningPlayer(const std::filesystem::path& dataDir, const DriverOptions& options,
                    const Start& start = {});

    /// Taps the button once it can be pressed, and waits for what it opens. Throws when there is none.
    void Press(std::string_view button);
    /// Drags up over the middle of the screen, as over a long list.
    void Scroll(int drags);
    /// Runs the frame that opens the largest grid.
    void OpenProBoard();
    void OpenMenu();
};

}  // namespace glimmora
