#pragma once

#include <memory>

#include "engine/base/math.h"

struct SDL_Window;

namespace glimmora {

/// Somewhere to draw, with a GL ES 3 context that is current while it lives. A process has one at a time.
/// Making one throws, with a message for the player, when there is no display or no GL ES 3.
class GlSurface {
public:
    enum class Kind {
        /// A window, hidden at first, in the shape asked for but no larger than fits the desktop.
        Desktop,
        /// Needs no display.
        Offscreen,
    };

    GlSurface(Kind kind, IVec2 size);

    SDL_Window* Handle() const { return _window.get(); }
    IVec2 PixelSize() const;

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace glimmora
