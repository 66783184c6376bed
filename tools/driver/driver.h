#pragma once

#include <functional>
#include <memory>

#include "app/application.h"
#include "driver/screen_items.h"
#include "engine/base/ref.h"

namespace glimmora {

class Renderer;
class Window;

struct RunStats {
    struct Timing {
        double totalMs = 0;
        double maxMs = 0;
    };

    int objects = 0;
    int frames = 0;
    Timing update;
    Timing render;
    /// The most in one frame.
    int drawCalls = 0;
    /// Those that reached the engine.
    int exceptions = 0;
};

/// Plays the whole game by touch alone, on a virtual clock of 60 frames a second. The game starts with the
/// first frame, so `Prefs` can be set before that. Points are screen pixels from the top left.
///
/// What cannot be done as asked throws `std::invalid_argument`, and changes nothing.
class Driver : public Tracked {
public:
    explicit Driver(const DriverOptions& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Does nothing once the game has quit. While a request is on the network, takes a frame's real time.
    /// Without a window it first waits for the engine's background jobs, so that each ends in the same frame
    /// in every run.
    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until `done` holds; false when it still does not after `limit` virtual seconds.
    bool WaitUntil(const std::function<bool()>& done, double limit = 30);
    bool HasQuit() const;
    /// Until `descriptor` has something to read; false when the game is to quit first. In a window, a hang-up
    /// ends the wait at once.
    bool AwaitInput(int descriptor) const;

    /// Called when a frame has run and is saved. What it throws ends whatever the driver was doing.
    std::function<void()> afterFrame;

    /// Tells the game that its window gained or lost the focus.
    void SetFocus(bool focused) { _application.GetEngine().SetFocus(focused); }

    /// One frame each.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Back();
    void Tap(Vec2 point);
    /// Down, one move a frame along a straight line, and up.
    void Drag(Vec2 from, Vec2 to, int moves = 8);
    /// Types into the focused field and ends the edit.
    void Type(std::string_view text);

    /// The frontmost button whose path ends in `name` or that shows it as its text, pressable ones first.
    std::optional<ScreenItem> FindButton(std::string_view name) const;
    /// The frontmost visible text that contains `fragment`.
    std::optional<ScreenItem> FindText(std::string_view fragment) const;
    /// The centre of the first active object whose path ends in `name`, whatever it is.
    std::optional<Vec2> Locate(std::string_view name) const;

    /// Draws the screen once, as a run that renders does after every frame.
    void Draw();
    /// Writes a PNG of the screen.
    void Shot(const std::filesystem::path& file);
    /// `Renderer::IdleTextureBytes`; none before the first drawing.
    std::size_t IdleTextureBytes() const;
    /// Since the last call.
    RunStats TakeStats();

private:
    struct Offscreen;

    void OpenAfterLaunch(const std::string& scene);
    Renderer& GetRenderer();

    Application _application;
    std::unique_ptr<Window> _window;
    /// Made when first needed, since most runs never draw.
    std::unique_ptr<Offscreen> _offscreen;
    bool _drawsEveryFrame;
    RunStats _stats;
    int _exceptionsReported = 0;
};

}  // namespace glimmora
