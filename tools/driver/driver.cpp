/*
 * Steps the application through frames of fixed length and feeds it touches, keys and text.
 * Whatever takes game time comes down to RunFrame, which waits for the window or for outside work,
 * updates, draws if the options ask for it and then calls the hook. Input methods hand over their
 * event first and run a frame after it, so that the game gets to react. Drawing goes through the
 * window's renderer or, without a window, through an offscreen one made on demand. Timings and
 * counts gather in one record until TakeStats empties it.
 */
#include "driver/driver.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/async/background.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/placement.h"
#include "engine/window/window.h"
#include "puzzle/state/game_settings_selector.h"

namespace glimmora {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
/// The splash scene and the launch scene.
constexpr int kOpeningScenes = 2;

// Rounds to the nearest frame: 0.2 seconds are 12 frames, and 0.004 seconds are none.
long FramesIn(double seconds) {
    return std::lround(seconds * kFramesPerSecond);
}

// Uses a clock that is never set back. When `work` throws, the timing stays as it was.
void Measure(RunStats::Timing& timing, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    timing.totalMs += taken.count();
    timing.maxMs = std::max(timing.maxMs, taken.count());
}

/// Whether `text` is on the button or on something inside it.
bool Shows(const ScreenItem& button, std::string_view text, const std::vector<ScreenItem>& items) {
    // The added slashes make the comparison work on whole names: "Menu/Play2/Label" is not inside
    // "Menu/Play", while a text on "Menu/Play" itself still counts.
    return std::ranges::any_of(items, [&](const ScreenItem& item) {
        // Siblings may share a name, so the path alone does not tell.
        return item.text && item.text->plain == text && (item.path + '/').starts_with(button.path + '/') &&
               button.rect.Contains(item.rect.Center());
    });
}

}  // namespace

// The surface is made before the renderer and destroyed after it, so the order of these members
// matters.
struct Driver::Offscreen {
    GlSurface surface{GlSurface::Kind::Offscreen, Display::Size()};
    Renderer renderer;
};

Driver::Driver(const DriverOptions& options)
    : _application(options, options.seed, Clock::ToUtc(options.now)),
      _drawsEveryFrame(options.render || options.window) {
    GameSettingsSelector::RemoteConfigUseNewDA = options.newLayout;
    if (!options.scene.empty()) OpenAfterLaunch(options.scene);
    if (options.window) _window = std::make_unique<Window>(_application.GetEngine());
    // Comes after the window is made, since GetRenderer would otherwise create an offscreen one.
    // Doing it here also keeps that cost out of the first frame's render time.
    if (_drawsEveryFrame) GetRenderer();
}

// Defined here because the unique pointers need the complete types of Window and Offscreen to
// delete them.
Driver::~Driver() = default;

void Driver::OpenAfterLaunch(const std::string& scene) {
    if (!Scenes::Exists(scene)) throw std::invalid_argument(fmt::format("There is no scene \"{}\".", scene));
    // The count is compared before it grows, so two changes pass and the third, at 2, loads the
    // scene. The change which that load causes finds a higher count and does not load again.
    Scenes::ActiveChanged().Subscribe(*this, [scene, opened = 0]() mutable {
        if (opened++ == kOpeningScenes && Scenes::ActiveName() != scene) Scenes::Load(scene);
    });
}

void Driver::RunFrame() {
    if (HasQuit()) return;
    if (_window) {
        _window->AwaitFrame();
    } else {
        Http::WaitForAnswers(kFrameSeconds);
        Background::WaitUntilIdle();
    }
    ++_stats.frames;
    // The game advances by the same step however long the frame really took; only the measured
    // time varies.
    Measure(_stats.update, [this] { _application.RunFrame(kFrameSeconds); });
    if (_drawsEveryFrame) Measure(_stats.render, [this] { Draw(); });
    if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0 && !HasQuit(); --frames) RunFrame();
}

// The condition is tested before the first frame and again after the last. One that already holds
// costs no frame, and a limit of 0 merely tests it.
bool Driver::WaitUntil(const std::function<bool()>& done, double limit) {
    for (long frames = FramesIn(limit); !done(); --frames) {
        if (frames <= 0 || HasQuit()) return false;
        RunFrame();
    }
    return true;
}

bool Driver::HasQuit() const {
    return Host::QuitRequested();
}

// Without a window this does not wait at all but leaves that to the caller's read.
bool Driver::AwaitInput(int descriptor) const {
    return _window ? _window->AwaitInput(descriptor) : !HasQuit();
}

void Driver::Down(Vec2 point) {
    Input::PressFinger(FlipY(point));
    RunFrame();
}

void Driver::Move(Vec2 point) {
    Input::MoveFinger(FlipY(point));
    RunFrame();
}

void Driver::Up() {
    Input::ReleaseFinger();
    RunFrame();
}

void Driver::Back() {
    Input::PressBack();
    RunFrame();
}

// Takes two frames, one with the finger down and one with it lifted.
void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

// The last move lands exactly on `to`, since its fraction is 1, so the finger is lifted there.
// With 8 moves the drag takes 10 frames.
void Driver::Drag(Vec2 from, Vec2 to, int moves) {
    Down(from);
    for (int move = 1; move <= moves; ++move)
        Move(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    Up();
}

void Driver::Type(std::string_view text) {
    // Checked before any input is sent, so that a refusal leaves the game untouched.
    if (!TextField::Focused()) throw std::invalid_argument("No text field has the focus.");
    Input::Type(text);
    Input::Type("\n");
    RunFrame();
}

std::optional<ScreenItem> Driver::FindButton(std::string_view name) const {
    const std::vector<ScreenItem> items = ScreenItems();
    std::optional<ScreenItem> best;
    for (const ScreenItem& item : items) {
        if (!item.pressable.has_value() || !(item.IsNamed(name) || Shows(item, name, items))) continue;
        // Both values are set here, and false sorts below true. An equal item replaces the earlier
        // one because later means nearer the front, but an unpressable button never displaces a
        // pressable one.
        if (!best || item.pressable >= best->pressable) best = item;
    }
    return best;
}

std::optional<ScreenItem> Driver::FindText(std::string_view fragment) const {
    std::optional<ScreenItem> frontmost;
    for (const ScreenItem& item : ScreenItems()) {
        // Items come from back to front, so the last match wins and the loop must not stop early.
        if (item.text && item.text->plain.find(fragment) != std::string::npos) frontmost = item;
    }
    return frontmost;
}

std::optional<Vec2> Driver::Locate(std::string_view name) const {
    std::optional<Vec2> center;
    VisitInDrawingOrder([&](const Placement& placement) {
        // The visit runs on after a match, so later objects are passed over here.
        if (center || !ScreenItem{placement.object->Path()}.IsNamed(name)) return;
        center = FlipY(placement.toScreen(placement.box.Center()));
    });
    return center;
}

void Driver::Shot(const std::filesystem::path& file) {
    GetRenderer().SavePng(file);
}

std::size_t Driver::IdleTextureBytes() const {
    // Looks at the pointers and not through GetRenderer, which would create a renderer just to be
    // asked about it.
    if (_window) return _window->GetRenderer().IdleTextureBytes();
    return _offscreen ? _offscreen->renderer.IdleTextureBytes() : 0;
}

RunStats Driver::TakeStats() {
    RunStats stats = std::exchange(_stats, {});
    stats.objects = Scenes::ObjectCount();
    // The log keeps a running total: with 10 counted and 7 already reported, this gives 3, and the
    // next line raises the reported number to 10.
    stats.exceptions = Log::ExceptionCount() - _exceptionsReported;
    _exceptionsReported += stats.exceptions;
    return stats;
}

Renderer& Driver::GetRenderer() {
    if (_window) return _window->GetRenderer();
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    return _offscreen->renderer;
}

void Driver::Draw() {
    Renderer& renderer = GetRenderer();
    if (_window) {
        _window->Present();
    } else {
        renderer.Draw(Display::Size());
    }
    renderer.Finish();
    // Keeps the highest count of a single drawing, not a sum.
    _stats.drawCalls = std::max(_stats.drawCalls, renderer.DrawCalls());
}

}  // namespace glimmora
