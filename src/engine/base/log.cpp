#include "engine/base/log.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <iterator>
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

/// The length of the UTF-8 character at the start of `text`; 0 when it is none.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and numbers past U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    return length;
}

/// C1 controls, the line and paragraph separators, and the marks that turn the direction of text.
bool IsHidden(std::string_view character) {
    if (character.size() == 2)
        return character[0] == '\xC2' && static_cast<unsigned char>(character[1]) < 0xA0;
    if (character.size() != 3 || character[0] != '\xE2') return false;
    const auto second = static_cast<unsigned char>(character[1]);
    const auto third = static_cast<unsigned char>(character[2]);
    return (second == 0x80 && third >= 0xA8 && third <= 0xAE) ||
           (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

}  // namespace

std::string Escape(std::string_view outside) {
    std::string escaped;
    escaped.reserve(outside.size());
    while (!outside.empty()) {
        const std::size_t length = CharacterLength(outside);
        const std::string_view character = outside.substr(0, std::max<std::size_t>(length, 1));
        const auto first = static_cast<unsigned char>(character[0]);
        if (length == 0 || first < 0x20 || first == 0x7F || first == '\\' || IsHidden(character)) {
            for (const char byte : character)
                fmt::format_to(std::back_inserter(escaped), "\\x{:02X}", static_cast<unsigned char>(byte));
        } else {
            escaped += character;
        }
        outside.remove_prefix(character.size());
    }
    return escaped;
}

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
