/*
 * Translates between language numbers, names and codes by searching one constant table, so a new
 * language needs only an enumerator and a row here.
 */
#include "engine/platform/system_language.h"

namespace glimmora {
namespace {

struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};

using enum SystemLanguage;

// Kept out of the table and returned when a search fails, so that callers get a valid entry either
// way.
constexpr Entry kUnknown{Unknown, "Unknown", ""};
constexpr Entry kLanguages[] = {
    {Bulgarian, "Bulgarian", "bg"},
    {Czech, "Czech", "cs"},
    {Dutch, "Dutch", "nl"},
    {English, "English", "en"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Polish, "Polish", "pl"},
    {Portuguese, "Portuguese", "pt"},
    {Russian, "Russian", "ru"},
    {SerboCroatian, "SerboCroatian", "sh"},
    {Slovak, "Slovak", "sk"},
    {Slovenian, "Slovenian", "sl"},
    {Spanish, "Spanish", "es"},
    {Turkish, "Turkish", "tr"},
};

// Searches by whichever member `field` points to: `&Entry::code` with "fr" finds the French row.
// The match is exact, so "FR" or "fr-CA" gives `kUnknown`.
template <class Field>
const Entry& Lookup(Field Entry::*field, Field wanted) {
    for (const Entry& entry : kLanguages) {
        if (entry.*field == wanted) return entry;
    }
    return kUnknown;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    return Lookup(&Entry::language, language).name;
}

std::string_view LanguageCode(SystemLanguage language) {
    return Lookup(&Entry::language, language).code;
}

SystemLanguage LanguageOfCode(std::string_view code) {
    return Lookup(&Entry::code, code).language;
}

}  // namespace glimmora
