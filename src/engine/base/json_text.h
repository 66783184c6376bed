#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimmora {

/// JSON written by hand, byte for byte as the library's `dump()` writes it, for records that are saved so
/// often that a tree for each save would cost too much. What is written here reads back through
/// `JsonTextReader` without a tree; text of any other form is left to the library.
namespace JsonText {

/// Whether the library writes the character as it is inside a string.
bool IsPlain(char c);

/// A string in quotes. One that is not UTF-8 throws as the library does, and leaves `text` as it was.
void AppendString(std::string& text, std::string_view value);
/// As the library writes an integer: no sign but a minus, and no leading zero.
void AppendInt(std::string& text, int number);

}  // namespace JsonText

/// Reads a text from its start, piece by piece, accepting only what `JsonText` writes. A read that fails
/// leaves the cursor where it was.
class JsonTextReader {
public:
    explicit JsonTextReader(std::string_view text) : _rest(text) {}

    /// Passes over `expected` where the rest begins with it.
    bool Take(std::string_view expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    /// An integer in the one form that `AppendInt` gives it, so that reading and writing again gives the same
    /// text: "07", "-0", "+1" and whatever does not fit an `int` are refused.
    std::optional<int> Int();
    /// A string that `AppendString` copies as it is, without its quotes.
    std::optional<std::string_view> PlainString();

    bool AtEnd() const { return _rest.empty(); }
    const char* Here() const { return _rest.data(); }

private:
    std::string_view _rest;
};

}  // namespace glimmora
