#include "engine/base/log.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <typeinfo>
#include <vector>

#include <unistd.h>

#include "engine/base/type_name.h"

namespace glimmora::Log {
namespace {

using Handler = std::function<void(Level, std::string_view)>;

std::mutex mutex;
std::vector<const Handler*> listeners;
std::atomic<bool> printsInfo = false;
std::atomic<int> exceptions = 0;
std::function<bool(const std::exception_ptr&)> interceptor;

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kDefaultColor = "\033[39m";

std::string TerminalColor(std::string_view name) {
    // White would vanish on a light terminal.
    if (name.size() >= 7 && name[0] == '#' && !name.starts_with("#FFFFFF")) {
        unsigned rgb = 0;
        std::from_chars(name.data() + 1, name.data() + 7, rgb, 16);
        return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
    }
    int code = 31;
    for (const std::string_view known : {"red", "green", "yellow", "blue", "magenta", "cyan"}) {
        if (name == known) return fmt::format("\033[{}m", code);
        ++code;
    }
    return std::string(kDefaultColor);
}

std::string RenderMarkup(std::string_view text, bool colored) {
    std::string line;
    std::vector<std::string> colors{std::string(kDefaultColor)};
    while (!text.empty()) {
        const std::size_t tagEnd = text.starts_with(kOpenTag) ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            colors.push_back(TerminalColor(text.substr(kOpenTag.size(), tagEnd - kOpenTag.size())));
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kCloseTag)) {
            if (colors.size() > 1) colors.pop_back();
            text.remove_prefix(kCloseTag.size());
        } else {
            line += text.front();
            text.remove_prefix(1);
            continue;
        }
        if (colored) line += colors.back();
    }
    if (colored && colors.size() > 1) line += kDefaultColor;
    return line;
}

}  // namespace

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    for (const Handler* listener : listeners) (*listener)(level, text);
    if (level == Level::Info && !printsInfo) return;

    static const bool colored = isatty(STDERR_FILENO) != 0 && std::getenv("NO_COLOR") == nullptr;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, RenderMarkup(text, colored).c_str());
}

std::string Describe(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        return "An exception of unknown type";
    }
}

void Exception(const std::exception_ptr& error) {
    if (interceptor && interceptor(error)) return;
    ++exceptions;
    Error(Describe(error));
}

int ExceptionCount() {
    return exceptions;
}

void InterceptExceptions(std::function<bool(const std::exception_ptr&)> takeOver) {
    interceptor = std::move(takeOver);
}

void SetVerbose(bool verbose) {
    printsInfo = verbose;
}

Listener::Listener(std::function<void(Level, std::string_view)> handler) : _handler(std::move(handler)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(&_handler);
}

Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, &_handler);
}

}  // namespace glimmora::Log
