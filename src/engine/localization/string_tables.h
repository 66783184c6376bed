#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace glimmora {

/// Texts by table, locale and key. A table is the resource Strings/<table>.json, of the form
/// {"en": {"key": "text"}, "fr": {...}}; a locale is a `LanguageCode`. Main thread only.
namespace StringTables {

/// "en" at first.
const std::string& SelectedLocale();
void SelectLocale(std::string_view locale);

/// The text in the selected locale, else in English, else nothing. Each "{group.name}" that names a
/// `Variable` is replaced by its value; other braces stay. Throws `ResourceError` for a missing table.
std::optional<std::string> Find(std::string_view table, std::string_view key);

/// Raised when the locale or a variable changes.
Event<>& Changed();

}  // namespace StringTables

/// Names an entry of the string tables.
struct LocalizedString {
    std::string table;
    std::string key;

    /// Empty for an empty key. A missing entry is reported, and reads as its key.
    std::string Text() const;
};

}  // namespace glimmora
