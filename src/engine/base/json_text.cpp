/*
 * Writes strings and integers straight into a text and reads them back from a cursor, with
 * `IsPlain` deciding on both sides which strings can be copied as they are. The reader checks a
 * whole piece first and moves `_rest` only on success.
 */
#include "engine/base/json_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace glimmora {

bool JsonText::IsPlain(char c) {
    // Bytes above 0x7F fail whether `char` is signed or not: as negative values they are below
    // 0x20.
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

void JsonText::AppendString(std::string& text, std::string_view value) {
    if (!std::ranges::all_of(value, IsPlain)) {
        // The library escapes, and refuses what is not UTF-8 before anything is appended.
        text += Json(std::string(value)).dump();
        return;
    }
    text.reserve(text.size() + value.size() + 2);
    text += '"';
    text += value;
    text += '"';
}

void JsonText::AppendInt(std::string& text, int number) {
    // The longest number, -2147483648, takes 11 characters.
    std::array<char, 16> digits{};
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

std::optional<int> JsonTextReader::Int() {
    const bool negative = _rest.starts_with('-');
    std::size_t length = negative ? 1 : 0;
    while (length < _rest.size() && _rest[length] >= '0' && _rest[length] <= '9') ++length;
    const std::string_view number = _rest.substr(0, length);
    const std::string_view digits = number.substr(negative ? 1 : 0);
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0') || number == "-0") return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Well-formed digits may still overflow: 2147483648 is refused here.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    _rest.remove_prefix(length);
    return value;
}

std::optional<std::string_view> JsonTextReader::PlainString() {
    if (!_rest.starts_with('"')) return std::nullopt;
    std::size_t end = 1;
    while (end < _rest.size() && JsonText::IsPlain(_rest[end])) ++end;
    if (end == _rest.size() || _rest[end] != '"') return std::nullopt;
    // A view into the text being read, valid only as long as that text is.
    const std::string_view value = _rest.substr(1, end - 1);
    _rest.remove_prefix(end + 1);
    return value;
}

}  // namespace glimmora
