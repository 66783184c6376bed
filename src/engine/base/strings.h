#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text that work the same in every language. `Locale` has those that do not.
namespace glimmora::Strings {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
/// Whether there is nothing but white space.
bool IsBlank(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A whole text as a decimal number, with white space around it and a sign allowed. Empty when it is
/// anything else, out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// "True" or "False", as logs and reports spell them.
const char* BoolText(bool value);

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace glimmora::Strings
