#pragma once

#include <string_view>

namespace glimmora {

/// The languages that the engine tells apart. The numbers are stored in preferences, and never change.
enum class SystemLanguage {
    Unknown = 0,
    Bulgarian = 4,
    Czech = 7,
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Turkish = 37,
};

/// As in "French"; "Unknown" for any number that is not listed.
std::string_view LanguageName(SystemLanguage language);
/// The ISO 639-1 code, as in "fr"; empty for an unknown language.
std::string_view LanguageCode(SystemLanguage language);
SystemLanguage LanguageOfCode(std::string_view code);

}  // namespace glimmora
