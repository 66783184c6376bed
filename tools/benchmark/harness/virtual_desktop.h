#pragma once

#include <cstdlib>

#include "support/process.h"

namespace glimmora {

/// Gives this process and its children a display on which the window opens at 1080x1920, and a sound device
/// that mixes but plays to nobody.
class VirtualDesktop {
public:
    VirtualDesktop() {
        setenv("DISPLAY", (':' + _server.ReadLine()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

private:
    Process _server{"Xvfb -displayfd 1 -screen 0 1280x2200x24 -nolisten tcp -noreset"};
};

}  // namespace glimmora
