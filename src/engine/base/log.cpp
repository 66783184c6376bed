/*
 * Hands log lines to listeners, prints them to stderr and turns exceptions into such lines.
 * `Exception` first offers the error to the interceptor, then counts it, describes it and logs it.
 * `Write` passes the text to the listeners with its color tags still in it, and renders or strips
 * those tags only for stderr. The escaping functions replace control bytes, broken UTF-8 and
 * hidden characters with visible codes and cut long text short. One mutex guards both the listener
 * list and the printing.
 */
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

// Stays locked while the handlers run and is not recursive, so a handler must not write to the log
// or create or destroy a `Listener`.
std::mutex mutex;
// Each points at the `_handler` of a living `Listener`, which enters it and takes it out again.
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
        // "#FF8000" gives 255, 128 and 0. Whatever follows the six digits is ignored.
        std::from_chars(name.data() + 1, name.data() + 7, rgb, 16);
        return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
    }
    // The names stand in the order of the terminal's color codes from 31 on, so "blue" gives 34.
    int code = 31;
    for (const std::string_view known : {"red", "green", "yellow", "blue", "magenta", "cyan"}) {
        if (name == known) return fmt::format("\033[{}m", code);
        ++code;
    }
    return std::string(kDefaultColor);
}

std::string RenderMarkup(std::string_view text, bool colored) {
    std::string line;
    // A stack, so that a closing tag brings back the color around it. The default at the bottom is
    // never popped; a surplus closing tag just selects it again.
    std::vector<std::string> colors{std::string(kDefaultColor)};
    while (!text.empty()) {
        // An opening tag without its '>' counts as plain text.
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
    // A tag left open must not color what the terminal prints next.
    if (colored && colors.size() > 1) line += kDefaultColor;
    return line;
}

/// The length of the UTF-8 character at the start of `text`; 0 when it is none.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The leads 0xC0 and 0xC1 could only start overlong forms, and those from 0xF5 on lie past
    // U+10FFFF.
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

/// C1 controls, the line and paragraph separators, and the marks that turn the direction of text or hide in
/// it: those of left to right, right to left and Arabic letters, the zero width space and the byte order
/// mark.
bool IsHidden(std::string_view character) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(character[at]); };
    if (character.size() == 2)
        return (byte(0) == 0xC2 && byte(1) < 0xA0) || (byte(0) == 0xD8 && byte(1) == 0x9C);
    if (character.size() != 3) return false;
    if (byte(0) == 0xEF) return byte(1) == 0xBB && byte(2) == 0xBF;
    if (byte(0) != 0xE2) return false;
    return (byte(1) == 0x80 && (byte(2) == 0x8B || byte(2) == 0x8E || byte(2) == 0x8F)) ||
           (byte(1) == 0x80 && byte(2) >= 0xA8 && byte(2) <= 0xAE) ||
           (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9);
}

/// `text` with what could rewrite a line written as its bytes, and without what lies past `limit` bytes of
/// what is written. A message keeps its backslashes and quotes, which are its own or an escaped piece's.
std::string EscapeUpTo(std::string_view text, std::size_t limit, bool message) {
    std::string escaped;
    escaped.reserve(std::min(text.size(), limit));
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text.substr(at));
        // A byte that starts no valid character is taken alone, and reading resumes at the byte
        // after it.
        const std::string_view character = text.substr(at, std::max<std::size_t>(length, 1));
        const auto first = static_cast<unsigned char>(character[0]);
        // A line break is escaped even in a message, as \x0A, so that one message stays on one
        // line.
        const bool raw = length != 0 && first >= 0x20 && first != 0x7F &&
                         (message || (first != '\\' && first != '"')) && !IsHidden(character);
        // An escaped byte takes four characters. A character goes in whole or not at all, and the
        // closing note, which gives the full size of `text`, comes on top of the limit.
        if (escaped.size() + (raw ? character.size() : 4 * character.size()) > limit) {
            fmt::format_to(std::back_inserter(escaped), "… ({} bytes)", text.size());
            break;
        }
        if (raw) {
            escaped += character;
        } else {
            for (const char byte : character)
                fmt::format_to(std::back_inserter(escaped), "\\x{:02X}", static_cast<unsigned char>(byte));
        }
        at += character.size();
    }
    return escaped;
}

}  // namespace

std::string Escape(std::string_view outside) {
    return EscapeUpTo(outside, kQuotedBytes, false);
}

std::string EscapeMessage(std::string_view message) {
    return EscapeUpTo(message, kMessageBytes, true);
}

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    // Listeners get every level, including Info that is not printed.
    for (const Handler* listener : listeners) (*listener)(level, text);
    if (level == Level::Info && !printsInfo) return;

    static const bool colored = isatty(STDERR_FILENO) != 0 && std::getenv("NO_COLOR") == nullptr;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, RenderMarkup(text, colored).c_str());
}

std::string Describe(const std::exception_ptr& error) {
    // Rethrowing a null pointer would be undefined.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // `typeid` of the reference gives the type that was thrown, not just `std::exception`.
        return fmt::format("{}: {}", TypeName(typeid(exception)), EscapeMessage(exception.what()));
    } catch (...) {
        return "An exception of unknown type";
    }
}

void Exception(const std::exception_ptr& error) {
    // An error that the interceptor takes over is neither counted nor logged here.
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
    // Waits for a `Write` in progress, so that the handler is not called once it is gone.
    const std::lock_guard lock(mutex);
    std::erase(listeners, &_handler);
}

}  // namespace glimmora::Log
