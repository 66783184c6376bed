/*
 * Looks texts up by table, locale and key, and fills their placeholders with the variables'
 * current values. Tables are read on first use and kept, while placeholders are filled anew at
 * each look-up, so a listener of the change event need only ask again. Selecting a locale stores
 * it before raising the event, so listeners already read the new one.
 */
#include "engine/localization/string_tables.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/localization/variables.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr std::string_view kFallbackLocale = "en";

std::string selectedLocale(kFallbackLocale);

const Json& Table(std::string_view name) {
    static std::map<std::string, Json, std::less<>> tables;
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    // A map does not move its elements, so references handed out earlier outlast this insertion.
    // If reading throws, nothing is stored and the next look-up tries again.
    return tables.emplace(name, Resources::ReadJson(fmt::format("Strings/{}.json", name))).first->second;
}

const std::string* Entry(const Json& table, std::string_view locale, std::string_view key) {
    const auto texts = table.find(locale);
    if (texts == table.end()) return nullptr;
    const auto text = texts->find(key);
    // A value that is not a string gives null here, and so counts as missing.
    return text == texts->end() ? nullptr : text->get_ptr<const std::string*>();
}

/// The variable that "group.name" stands for, or null.
const Variable* VariableAt(std::string_view path) {
    const std::size_t dot = path.find('.');
    const VariableGroup* group =
        dot == std::string_view::npos ? nullptr : VariableGroup::Named(path.substr(0, dot));
    return group ? group->Find(path.substr(dot + 1)) : nullptr;
}

std::string FillPlaceholders(std::string_view text) {
    std::string result;
    for (std::size_t close; (close = text.find('}')) != std::string_view::npos;
         text.remove_prefix(close + 1)) {
        // The nearest opening brace counts: with a value of 7, "{x {hero.level}}" first adds "{x
        // 7", then the left-over "}". Values go straight to the result and are not scanned for
        // placeholders themselves.
        const std::size_t open = text.rfind('{', close);
        const Variable* variable =
            open == std::string_view::npos ? nullptr : VariableAt(text.substr(open + 1, close - open - 1));
        result += text.substr(0, variable ? open : close + 1);
        if (variable) result += variable->Text();
    }
    return result += text;
}

}  // namespace

const std::string& StringTables::SelectedLocale() {
    return selectedLocale;
}

void StringTables::SelectLocale(std::string_view locale) {
    if (locale == selectedLocale) return;
    selectedLocale = locale;
    Changed().Raise();
}

std::optional<std::string> StringTables::Find(std::string_view table, std::string_view key) {
    for (const std::string_view locale : {std::string_view(selectedLocale), kFallbackLocale}) {
        // An entry that is there but empty counts as found, so English is not tried for it.
        if (const std::string* text = Entry(Table(table), locale, key)) return FillPlaceholders(*text);
    }
    return std::nullopt;
}

Event<>& StringTables::Changed() {
    static Event<> changed;
    return changed;
}

std::string LocalizedString::Text() const {
    if (key.empty()) return {};
    if (std::optional<std::string> text = StringTables::Find(table, key)) return std::move(*text);
    Log::Warning("The string table \"{}\" has no entry \"{}\".", table, key);
    return key;
}

}  // namespace glimmora
