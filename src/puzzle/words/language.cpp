/*
 * Holds the texts of one language in memory and hands out copies of them by table and key, with
 * replacements made on the copy. `LoadLanguage` fills the shared tables from one JSON file, chosen
 * by the language that `DictionnaryManager` has picked, and the getters only read them. The two
 * setters at the end put given texts on labels and look nothing up.
 */
#include "puzzle/words/language.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/platform/locale.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora::Language {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct Tables {
    Table dictionary;
    Table themes;
    Table dailyPuzzle;
    Table notifications;
    Table tutorial;
    Table praise;
    Table tournament;
    Table design;
    Table multiplayer;
};

Tables tables;

std::string_view TextsCode(SystemLanguage language) {
    // These two have texts but no words yet.
    if (language == SystemLanguage::Bulgarian) return "BG";
    if (language == SystemLanguage::SerboCroatian) return "SH";
    for (const DictionnaryManager::Country& country : DictionnaryManager::AvailableCountries()) {
        if (country.language == language) return country.code;
    }
    return "EN";
}

std::string Entry(const Table& table, std::string_view key, std::string_view fallback = {}) {
    const auto found = table.find(key);
    return found == table.end() ? std::string(fallback) : found->second;
}

bool CanReplace(OptionalText replace, OptionalText by) {
    // An empty text to search for is ruled out, since it marks no place in the text; an empty `by`
    // is allowed and removes the matches.
    return replace && !replace->empty() && by;
}

std::string Replaced(std::string text, OptionalText replace, OptionalText by) {
    return CanReplace(replace, by) ? Strings::ReplaceAll(text, *replace, *by) : text;
}

std::string Lookup(const Table& table, int key, OptionalText replace = {}, OptionalText by = {}) {
    // The keys of a JSON object are texts, so number 12 is looked up as "12".
    return Replaced(Entry(table, std::to_string(key)), replace, by);
}

void CollectActiveLabels(SceneObject& object, std::vector<Label*>& labels) {
    // An object comes before its children, and each child with all below it before the next.
    // `SetTexts` hands out its texts in this order.
    if (auto* label = object.Get<Label>()) labels.push_back(label);
    object.ForEachActiveChild([&](SceneObject& child) { CollectActiveLabels(child, labels); });
}

}  // namespace

void LoadLanguage() {
    const std::string path = fmt::format("Texts/{}.json", TextsCode(DictionnaryManager::language));
    const Json file = Resources::ReadJson(path);
    const auto read = [&](const char* name) { return file.at(name).get<Table>(); };
    try {
        // All nine tables are read before the assignment, so when one is missing or holds
        // something other than texts, the old ones stay as they were.
        tables = {read("dictionary"),    read("themes"),   read("dailyPuzzle"),
                  read("notifications"), read("tutorial"), read("praise"),
                  read("tournament"),    read("design"),   read("multiplayer")};
    } catch (const Json::exception& error) {
        throw ResourceError(fmt::format("{}: {}", path, error.what()));
    }
}

std::string Get(int key, OptionalText replace, OptionalText by) {
    return Lookup(tables.dictionary, key, replace, by);
}

std::string GetDailyPuzzle(int key, OptionalText replace, OptionalText by) {
    return Lookup(tables.dailyPuzzle, key, replace, by);
}

std::string GetNotification(int key, OptionalText replace, OptionalText by) {
    return Lookup(tables.notifications, key, replace, by);
}

std::string GetDesign(int key, OptionalText replace, OptionalText by) {
    return Lookup(tables.design, key, replace, by);
}

std::string GetMultiPlayer(int key, OptionalText replace, OptionalText by, OptionalText replace2,
                           OptionalText by2) {
    const std::string text = Lookup(tables.multiplayer, key, replace, by);
    // The second pair works on the result of the first, so it also changes matches that `by`
    // brought in. Without a usable first pair it is ignored.
    return CanReplace(replace, by) ? Replaced(text, replace2, by2) : text;
}

std::string GetTutorial(int key) {
    return Lookup(tables.tutorial, key);
}

std::string GetPraise(int key) {
    return Lookup(tables.praise, key);
}

std::string GetTournament(int key) {
    return Lookup(tables.tournament, key);
}

std::string GetTheme(std::string_view category) {
    return Entry(tables.themes, category, "Theme");
}

std::string GetDifficultyName(Difficulty difficulty) {
    using namespace TextKey;
    return Get(ByDifficulty<const int>(difficulty, kEasy, kMedium, kHard, kPro));
}

std::string GetDifficulty(Difficulty difficulty) {
    return Locale::ToUpper(GetDifficultyName(difficulty));
}

void SetText(const Ref<Component>& component, std::string_view text) {
    if (!component) return;
    // The component may itself be the label; otherwise its object is asked for one.
    auto* label = dynamic_cast<Label*>(component.Get());
    if (!label) label = component->Object().Get<Label>();
    if (label) label->text = text;
}

void SetTexts(SceneObject& parent, const std::vector<std::string>& texts) {
    std::vector<Label*> labels;
    CollectActiveLabels(parent, labels);
    // Three labels and two texts change nothing at all. Inactive children are not counted, so
    // hiding or showing one can decide whether the texts fit.
    if (labels.size() != texts.size()) return;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->text = texts[i];
}

}  // namespace glimmora::Language
