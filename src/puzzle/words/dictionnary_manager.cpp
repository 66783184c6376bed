/*
 * Settles the language first and then loads what depends on it: the texts of `Language` and the
 * word list whose file name ends in the language's code. The chosen language is a static that
 * `Language::LoadLanguage` reads too, so `PickLanguage` has to run before the other two steps.
 * Afterwards the parsed lists answer by category until they are parsed anew.
 */
#include "puzzle/words/dictionnary_manager.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/localization/string_tables.h"
#include "engine/platform/locale.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene_object.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

using Country = DictionnaryManager::Country;
using enum SystemLanguage;

constexpr Country kCountries[] = {{Czech, "CS"},      {German, "DE"},   {English, "EN"}, {Spanish, "ES"},
                                  {French, "FR"},     {Italian, "IT"},  {Dutch, "NL"},   {Polish, "PL"},
                                  {Portuguese, "PT"}, {Russian, "RU"},  {Slovak, "SK"},  {Slovenian, "SV"},
                                  {Turkish, "TR"},    {Japanese, "JP"}, {Korean, "KR"}};

constexpr std::string_view kMultiCategories[] = {
    "animals",     "trees",  "delicious", "foods",    "sports",  "transports", "cities",  "drinks",
    "friendships", "musics", "countries", "clothes",  "comics",  "names",      "natures", "monuments",
    "jobs",        "houses", "cars",      "galaxies", "artists", "colors"};

const Country* FindCountry(SystemLanguage language) {
    for (const Country& country : kCountries) {
        if (country.language == language) return &country;
    }
    return nullptr;
}

const std::string* FindWordList(const std::vector<std::string>& paths, std::string_view code) {
    for (const std::string& path : paths) {
        // Only the end of the name without its extension counts, and case matters: "wordsDE.csv"
        // fits "DE", "wordsde.csv" does not. The pointer is into `paths`, so it holds only while
        // that vector is unchanged.
        if (std::filesystem::path(path).stem().string().ends_with(code)) return &path;
    }
    return nullptr;
}

}  // namespace

std::span<const Country> DictionnaryManager::AvailableCountries() {
    return kCountries;
}

std::string_view DictionnaryManager::LangToString(SystemLanguage wanted) {
    if (const Country* country = FindCountry(wanted)) return country->code;
    throw std::out_of_range(fmt::format("The game is not played in the language {}", LanguageName(wanted)));
}

DictionnaryManager::DictionnaryManager() : textAssets(Resources::List("Words")) {}

void DictionnaryManager::OnCreate() {
    // Only the first instance gets past this; a later one leaves the loaded language and words
    // alone.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossLoads();
    Generate();
}

void DictionnaryManager::Generate() {
    PickLanguage();
    Language::LoadLanguage();
    CreateDictionnary();
}

void DictionnaryManager::PickLanguage() {
    // Calling an empty `std::function` throws, so an override that was not set counts as no
    // answer.
    const std::optional<SystemLanguage> forced = languageOverride ? languageOverride() : std::nullopt;
    const SystemLanguage wanted = forced.value_or(Locale::DeviceLanguage());
    // English stands in for a language outside `kCountries`, for which `LangToString` would throw
    // later.
    language = FindCountry(wanted) ? wanted : English;

    StringTables::SelectLocale(LanguageCode(language));
    if (language == Japanese) japaneseFont = Font::Load("SpecialFonts/Japanese");
    if (language == Korean) koreanFont = Font::Load("SpecialFonts/Korean");
}

void DictionnaryManager::CreateDictionnary() {
    const std::string* path = FindWordList(textAssets, LangToString(language));
    if (!path) path = FindWordList(textAssets, LangToString(English));
    if (!path) Log::Error("There is no word list for {}, nor one in English", LanguageName(language));
    _lists = path ? WordLists::Parse(Resources::ReadText(*path)) : WordLists();
}

const std::vector<std::string>& DictionnaryManager::WordsOf(std::string_view category) const {
    if (Strings::IsBlank(category)) return _lists._NoCategory;
    const auto found = _lists._Dictionnary.find(category);
    if (found != _lists._Dictionnary.end()) return found->second;
    throw std::out_of_range(fmt::format("The word lists have no category \"{}\"", Log::Escape(category)));
}

std::string DictionnaryManager::GetMultiCategory() const {
    constexpr int kCount = std::size(kMultiCategories);
    const int start = Random::Int(0, kCount);
    for (int i = 0; i < kCount; ++i) {
        // Walks the whole list once from a random place and wraps round, until the word lists have
        // the category: with 22 entries and a start of 20 it tries 20, 21, 0, 1 and so on.
        const std::string_view category = kMultiCategories[(start + i) % kCount];
        if (HasCategory(category)) return std::string(category);
    }
    // None of the preferred ones exists, so any category will do. The check for none keeps the
    // index off an empty list.
    return Categories().empty() ? "" : Categories()[Random::Int(0, static_cast<int>(Categories().size()))];
}

std::optional<Font> DictionnaryManager::SpecialFont() const {
    if (language == Japanese) return japaneseFont;
    if (language == Korean) return koreanFont;
    return std::nullopt;
}

}  // namespace glimmora
