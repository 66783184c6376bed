#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/pause.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/gl_surface.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace glimmora {

/// The device on the desktop: it shows the screen, plays the sound and takes the mouse for a finger.
/// Closing it, SIGINT, SIGTERM and SIGHUP ask the game to quit; minimising it pauses the game.
class Window {
public:
    /// Throws when there is no display or no GL ES 3.
    explicit Window(Engine& engine);
    ~Window();

    /// Waits until the next frame is due and hands `Input` what the player did. Returns the seconds that
    /// the frame covers.
    double AwaitFrame();
    /// Waits until `descriptor` has something to read. False when a hang-up asks the game to quit first,
    /// which a read alone would not notice: it goes on after the handler, as other threads' calls must.
    bool AwaitInput(int descriptor) const;
    /// Shows the screen as it is now.
    void Present();

    Renderer& GetRenderer() { return _renderer; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    Vec2 ToScreen(int x, int y) const;
    void KeepScreenAwake() const;

    Engine& _engine;
    GlSurface _surface;
    Renderer _renderer;
    FramePacer _pacer;
    std::optional<Pause> _minimised;
    double _lastInputTime = 0;
    bool _catchesHangUp = false;
};

}  // namespace glimmora
