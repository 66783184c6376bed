/*
 * Trims, splits, replaces, compares and parses text byte by byte, and leaves conversion to and
 * from UTF-16 to ICU. Trimming and splitting copy no characters: their views point into the
 * caller's text, which must outlive them. The number readers share one template that trims first
 * and accepts a text only when it is consumed to its end.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <unicode/unistr.h>

namespace glimmora::Strings {
namespace {

// Bytes of a multi-byte UTF-8 character lie outside A to Z, so they pass unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" stops at the p and is refused, as is an empty text, which has no digits.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each piece is cut off the front, so the search restarts at zero: "a,,b" gives "a", "" and
    // "b", and an empty text gives one empty piece.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at zero forever, so it leaves the text as it is. Inserted
    // text is not searched again.
    for (std::size_t at = 0; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const auto value = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::u16string ToUtf16(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8(text);
    return {wide.getBuffer(), static_cast<std::size_t>(wide.length())};
}

std::string ToUtf8(std::u16string_view text) {
    std::string narrow;
    icu::UnicodeString(text.data(), static_cast<int>(text.size())).toUTF8String(narrow);
    return narrow;
}

}  // namespace glimmora::Strings
