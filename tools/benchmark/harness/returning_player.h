#pragma once

#include <string>

#include "driver/driver.h"

namespace glimmora {

/// What a returning player has saved.
struct SavedProgress {
    /// By default the first at which every design is earned.
    int level = 611;
    /// The stored text of the grids left unfinished; none when empty.
    std::string levelProgression;
};

/// A player who has finished the tutorial and earned every design, in the menu. No interstitial interrupts.
class ReturningPlayer : public Driver {
public:
    /// Throws when the menu does not open.
    ReturningPlayer(const std::filesystem::path& emptyDataDir, const DriverOptions& options,
                    const SavedProgress& saved = {});

    /// Taps the button once it can be pressed, and waits for what it opens. Throws when there is none.
    void Press(std::string_view button);
    /// Drags up over the middle of the screen, as over a long list.
    void Scroll(int drags);
    /// Runs the frame that opens the largest grid.
    void OpenProBoard();
    void OpenMenu();
};

}  // namespace glimmora
