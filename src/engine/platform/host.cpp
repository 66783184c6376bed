/*
 * Describes the program and its computer, and stores settings and requests for other code to poll.
 * Quitting, the frame rate and the sleep timeout are only recorded here; nothing in these
 * functions acts on them. SDL's link and clipboard calls are made only while the desktop flag is
 * set.
 */
#include "engine/platform/host.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace glimmora::Host {
namespace {

constexpr int kDefaultFrameRate = 60;

struct State {
    std::filesystem::path dataFolder;
    bool quitRequested = false;
    std::string clipboard;
    int targetFrameRate = kDefaultFrameRate;
    int sleepTimeout = 0;
};

State state;
// Kept outside `State`, so that `Start` does not reset it.
bool hasDesktop = false;

/// What follows `prefix` on the first line that starts with it; empty when there is none.
std::string ReadSetting(const char* file, std::string_view prefix = {}) {
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        // Every line starts with an empty prefix, so without one this returns the first line. A
        // file that cannot be opened yields no lines, and so an empty text.
        if (line.starts_with(prefix)) return std::string(Strings::Trim(line.substr(prefix.size()), " \""));
    }
    return {};
}

utsname Kernel() {
    // Zeroed, so that the names read as empty texts should `uname` fail.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

const std::filesystem::path& DataFolder() {
    return state.dataFolder;
}

std::string ProductName() {
    return "Glimmora";
}

std::string Version() {
    return GLIMMORA_VERSION;
}

std::string Identifier() {
    return "com.ferrow.glimmora";
}

std::string EngineVersion() {
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    return fmt::format("{} (SDL {}.{}.{})", Version(), sdl.major, sdl.minor, sdl.patch);
}

std::string Platform() {
    return SDL_GetPlatform();
}

std::string DeviceModel() {
    const std::string product = ReadSetting("/sys/class/dmi/id/product_name");
    // Without a product name this falls back on the processor type, as in "x86_64 computer".
    return product.empty() ? fmt::format("{} computer", Kernel().machine) : product;
}

std::string OperatingSystem() {
    const std::string distribution = ReadSetting("/etc/os-release", "PRETTY_NAME=");
    const utsname kernel = Kernel();
    return distribution.empty() ? fmt::format("{} {}", kernel.sysname, kernel.release) : distribution;
}

bool IsEditor() {
    return GLIMMORA_EDITOR;
}

void Quit() {
    state.quitRequested = true;
}

bool QuitRequested() {
    return state.quitRequested;
}

void OpenUrl(const std::string& url) {
    Log::Info("Opening {}", Log::Escape(url));
    if (hasDesktop && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", Log::Escape(url), SDL_GetError());
}

std::string Clipboard() {
    if (!hasDesktop) return state.clipboard;
    // SDL hands over a buffer that must go back through `SDL_free`; the returned string is copied
    // from it before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    // Stored even with a desktop, so this copy holds the last text set here, not what another
    // program has copied since.
    state.clipboard = text;
    if (hasDesktop) SDL_SetClipboardText(text.c_str());
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates select the default: -1 gives 60.
    state.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

int SleepTimeout() {
    return state.sleepTimeout;
}

void SetSleepTimeout(int seconds) {
    state.sleepTimeout = seconds;
}

void Start(std::filesystem::path dataFolder) {
    // The members not named take their initial values again: no quit request, an empty clipboard,
    // 60 frames and no sleep timeout.
    state = {std::move(dataFolder)};
}

void SetOnDesktop(bool onDesktop) {
    hasDesktop = onDesktop;
}

}  // namespace glimmora::Host
