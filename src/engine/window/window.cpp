#include "engine/window/window.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <tuple>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/host.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr const char* kIconPath = "Pictures/app_icon.svg";
constexpr int kIconSize = 128;
constexpr int kSmallestSide = 160;
constexpr int kMinimisedFrameRate = 10;

volatile std::sig_atomic_t hungUp = 0;
/// Written to on a hang-up, so that a wait for input ends at once: the read itself is restarted.
int wakeUp[2] = {-1, -1};

void NoteHangUp(int /*signal*/) {
    hungUp = 1;
    const int error = errno;
    std::ignore = write(wakeUp[1], "", 1);
    errno = error;
}

/// SDL turns only SIGINT and SIGTERM into a quit. Like SDL, this leaves a signal alone that someone else
/// handles or ignores, as `nohup` does.
bool CatchHangUp() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return false;
    // Kept for the run. Should it fail, a wait for input goes on until the input comes, as a read would.
    if (wakeUp[0] < 0) std::ignore = pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK);
    // What an earlier window's hang-up left.
    for (char left = 0; read(wakeUp[0], &left, 1) > 0;) {
    }
    hungUp = 0;
    struct sigaction action {};
    action.sa_handler = NoteHangUp;
    // Calls under way on other threads, such as a save's write, go on rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGHUP, &action, nullptr) == 0;
}

void SetIcon(SDL_Window* window) {
    const std::string svg = Resources::ReadText(kIconPath);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        IMG_LoadSizedSVG_RW(source.get(), kIconSize, kIconSize), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

Window::Window(Engine& engine) : _engine(engine), _surface(GlSurface::Kind::Desktop, Display::Size()) {
    SetIcon(_surface.Handle());
    SDL_SetWindowMinimumSize(_surface.Handle(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(_surface.Handle());
    Host::SetOnDesktop(true);
    Mixer::Open();
    _catchesHangUp = CatchHangUp();
}

Window::~Window() {
    // After a hang-up the rest of the process group's copies of it may still come, while the game quits: they
    // must not kill it before it has ended.
    if (_catchesHangUp) std::signal(SIGHUP, hungUp ? SIG_IGN : SIG_DFL);
    Mixer::Close();
    Host::SetOnDesktop(false);
}

double Window::AwaitFrame() {
    const double seconds = _pacer.Wait(_minimised ? kMinimisedFrameRate : Host::TargetFrameRate());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // The terminal that started the game has closed.
    if (hungUp) Host::Quit();
    KeepScreenAwake();
    return seconds;
}

bool Window::AwaitInput(int descriptor) const {
    std::array<pollfd, 2> waits{{{.fd = descriptor, .events = POLLIN}, {.fd = wakeUp[0], .events = POLLIN}}};
    while (!hungUp) {
        const int ready = poll(waits.data(), waits.size(), -1);
        // The read fails as well then, and says why.
        if (ready < 0 && errno != EINTR) return true;
        if (ready > 0 && waits[0].revents != 0 && !hungUp) return true;
    }
    Host::Quit();
    return false;
}

void Window::Present() {
    if (!_minimised && _renderer.Draw(_surface.PixelSize())) SDL_GL_SwapWindow(_surface.Handle());
}

// SDL reports a touch screen's first finger as the mouse.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Host::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEMOTION: Input::MoveFinger(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 point = ToScreen(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT && Display::Bounds().Contains(point)) {
                Input::PressFinger(point);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::ReleaseFinger();
            break;
        case SDL_MOUSEWHEEL:
            Input::TurnWheel(event.wheel.preciseY, ToScreen(event.wheel.mouseX, event.wheel.mouseY));
            break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        default: return;
    }
    _lastInputTime = Clock::RealTime();
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!_minimised) _minimised.emplace();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _minimised.reset(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _renderer.Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button's release would go to another window.
            Input::CancelFinger();
            _engine.SetFocus(false);
            break;
        default: break;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!event.repeat) Input::PressBack();
            break;
        case SDLK_BACKSPACE: Input::Type("\b"); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::Type("\n"); break;
        case SDLK_v:
            if (event.keysym.mod & KMOD_CTRL) Input::Type(Host::Clipboard());
            break;
        default: break;
    }
}

Vec2 Window::ToScreen(int x, int y) const {
    IVec2 size;
    SDL_GetWindowSize(_surface.Handle(), &size.x, &size.y);
    return WindowToScreen(Vec2(x, y), size);
}

void Window::KeepScreenAwake() const {
    const bool inUse = !_minimised && Clock::RealTime() < _lastInputTime + Host::SleepTimeout();
    inUse ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace glimmora
