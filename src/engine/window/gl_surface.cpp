/*
 * Starts SDL video, then opens a hidden window with an OpenGL ES 3 context, either on the desktop
 * or offscreen. The order matters: hints are read when video starts, and the context attributes
 * have to be set before the window is created. Each step that cannot be done without ends in an
 * exception carrying SDL's own message, or one naming the display variables that are missing.
 */
#include "engine/window/gl_surface.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace glimmora {
namespace {

constexpr const char* kTitle = "Glimmora";
constexpr int kGlesVersion = 3;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself SDL would settle for a driver that shows nothing.
void ChooseDesktopDriver() {
    // A driver chosen through the environment is left to SDL.
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    // SDL tries a list in order, so with both present Wayland is the fallback for X11.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
}

IVec2 FitToDesktop(IVec2 size) {
    SDL_Rect desktop;
    // Without known bounds the requested size is kept.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(size);
    // The smaller factor keeps the proportions, and the 1 prevents enlarging. On a usable
    // 1920x1080, a request for 1080x1920 is scaled by 0.50625 to 547x972; adding 0.5 rounds to the
    // nearest pixel.
    return Vec2(size) * std::min({room.x, room.y, 1.0f}) + 0.5f;
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
    if (kind == Kind::Desktop) {
        ChooseDesktopDriver();
    } else {
        // The override priority makes this win over SDL_VIDEODRIVER in the environment, which a
        // plain hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL turns SIGINT and SIGTERM into events, which only a window reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

// Shuts down all of SDL, so the window and the context have to be gone by then.
GlSurface::Video::~Video() {
    SDL_Quit();
}

GlSurface::GlSurface(Kind kind, IVec2 size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Asks for no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (kind == Kind::Desktop) {
        // With high DPI allowed, the window's size may differ from its size in pixels, which is
        // why PixelSize asks for the drawable.
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = FitToDesktop(size);
    }
    _window.reset(
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    // Without a window no context is tried, so the one check below covers both failures.
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("The graphics driver does not offer OpenGL ES 3");
}

IVec2 GlSurface::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

}  // namespace glimmora
