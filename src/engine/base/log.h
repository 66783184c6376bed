#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The engine log, written to standard error from any thread. Colour markup shows as colour on a terminal
/// and is dropped elsewhere. With one argument the text is taken as it is; with more it is a format.
namespace glimmora::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// At most so many bytes of a piece of outside text are quoted in a line, and of a message passed on.
inline constexpr std::size_t kQuotedBytes = 200;
inline constexpr std::size_t kMessageBytes = 1000;

/// A piece of text from outside the game, as a server's answer, an address or a stored value, ready to be
/// quoted in a line or in an exception's message: control characters, a backslash, a double quote, bytes
/// that are no UTF-8, and the marks that turn, hide or break text are written as "\xNN", one per byte, so
/// that no line can be rewritten, no quote closed and no terminal driven. Past `kQuotedBytes` the rest is
/// left out and its length given, so that a wide answer is never quoted whole.
std::string Escape(std::string_view outside);

/// A message that is passed on whole, such as an exception's or an answer's error: what `Escape` writes as
/// "\xNN" but a backslash and a double quote, and only the first `kMessageBytes`. The places that quote
/// outside text in a message escape it there, so this leaves such a message as it is; it makes one of a
/// library's own, which may quote what it read, such as SQLite's, safe for a line.
std::string EscapeMessage(std::string_view message);

/// An exception's full text: its type and message, passed through `EscapeMessage`.
std::string Describe(const std::exception_ptr& error);

/// Reports an exception that nobody else handled.
void Exception(const std::exception_ptr& error);
/// How many `Exception` has reported so far.
int ExceptionCount();
/// Offers `Exception`'s errors to `takeOver` first; one for which it returns true is neither logged nor
/// counted. Null ends this.
void InterceptExceptions(std::function<bool(const std::exception_ptr&)> takeOver);

/// Runs `action`. What it throws is reported and goes no further.
template <class Action>
void Guard(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception());
    }
}

/// Whether `Info` lines are printed; off at first. Warnings and errors always are.
void SetVerbose(bool verbose);

/// Hears every line as it was written, printed or not, for as long as it lives. The handler is called on
/// the thread that logs, one call at a time, and must not log.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    std::function<void(Level, std::string_view)> _handler;
};

}  // namespace glimmora::Log
