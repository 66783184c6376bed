#pragma once

#include "driver/driver.h"

namespace glimmora {

/// A player who has finished the tutorial and earned every design, in the menu. No interstitial interrupts.
class ReturningPlayer : public Driver {
public:
    /// Throws when the menu does not open.
    ReturningPlayer(const std::filesystem::path& emptyDataDir, const DriverOptions& options);

    /// Taps the button once it can be pressed, and waits for what it opens. Throws when there is none.
    void Press(std::string_view button);
    /// Drags up over the middle of the screen, as over a long list.
    void Scroll(int drags);
    /// Runs the frame that opens the largest grid.
    void OpenProBoard();
    void OpenMenu();
};

}  // namespace glimmora
