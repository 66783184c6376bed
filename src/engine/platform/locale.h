#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/platform/system_language.h"

/// Text, numbers and dates as the device's culture has them. The culture comes from LANGUAGE, LC_ALL,
/// LC_MESSAGES or LANG, the first that is set, whether or not it is installed. Needs no running engine.
/// Main thread only.
namespace glimmora::Locale {

/// As in "pt-BR" or "fr".
std::string Culture();
/// Stands in for the environment. Takes "pt-BR" as well as "pt_BR.UTF-8".
void SetCulture(std::string_view name);
SystemLanguage DeviceLanguage();

/// One letter for one, so a word keeps its length: "ß" stays. Turkish pairs "i" with "İ" and "ı" with "I".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// By the rules of that language, whatever the device's.
std::string ToUpper(std::string_view text, SystemLanguage language);
std::string ToLower(std::string_view text, SystemLanguage language);

/// Alphabetical order: negative when `a` comes first, zero when they rank the same.
int Compare(std::string_view a, std::string_view b);

/// The short date, a space and the time with seconds, as in "3/1/2026 1:05:09 PM".
std::string FormatDateTime(LocalTime time);
/// Reads what `FormatDateTime` writes; empty for anything else, and at once for a text longer than any date.
std::optional<LocalTime> ParseDateTime(std::string_view text);

/// With exactly so many decimals and no grouping, as in "1234,5".
std::string FormatNumber(double value, int decimals);
/// A whole text as a finite number; empty for anything else, and at once for a text longer than any number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace glimmora::Locale
