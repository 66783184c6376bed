/*
 * Decides whether a hand-made level applies and loads it from the resources. The settings are read
 * once and shared; the checks combine them with the current mode, level and language, which are
 * global state read anew on each call. GetLevel makes no such check of mode: it takes an index,
 * picks the language folder and hands the file's text to CustomLevelData.
 */
#include "puzzle/levels/custom_level_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/resources.h"
#include "puzzle/grid/word_grid.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

constexpr std::string_view kAssetPath = "Levels/Static/CustomLevelSettings.json";

CustomLevelSettings Load() {
    const Json asset = Resources::ReadJson(kAssetPath);
    CustomLevelSettings settings;
    try {
        // Without this member the default of the struct stays, while a missing language list makes
        // `at` throw, which ends as a ResourceError that names the asset.
        settings.MaxLevel = asset.value("MaxLevel", settings.MaxLevel);
        for (const Json& code : asset.at("supportedLanguagesForCustomLD")) {
            settings.supportedLanguagesForCustomLD.push_back(LanguageOfCode(code.get<std::string>()));
        }
    } catch (const Json::exception& error) {
        throw ResourceError(fmt::format("{}: {}", kAssetPath, error.what()));
    }
    return settings;
}

}  // namespace

const CustomLevelSettings& CustomLevelSettings::Instance() {
    // If Load throws, the static stays uninitialized and the next call tries again.
    static const CustomLevelSettings settings = Load();
    return settings;
}

bool CustomLevelSettings::IsLanguageSupported() const {
    const auto& supported = supportedLanguagesForCustomLD;
    return std::find(supported.begin(), supported.end(), DictionnaryManager::language) != supported.end();
}

bool CustomLevelSettings::UseCustomLevelForCurrentMode() const {
    // Before a game has been chosen the mode is None, which counts as quest here.
    const bool isQuest = StaticData::mode == Mode::Quest || StaticData::mode == Mode::None;
    // With a MaxLevel of 7, level 7 has index 6 and passes; level 8 has index 7 and does not.
    return isQuest && QuestIndex(StaticData::Level()) < MaxLevel;
}

bool CustomLevelSettings::ShouldUseCustomLevelForThisLevelModeAndLanguage() const {
    return GameSettingsSelector::UseSeededLevels && UseCustomLevelForCurrentMode() && IsLanguageSupported();
}

CustomLevelData CustomLevelSettings::GetLevel(int level) const {
    if (level >= MaxLevel) {
        throw GridError(fmt::format("Custom level {} is out of range. Max level is {}", level, MaxLevel));
    }
    const SystemLanguage language = DictionnaryManager::language;
    const std::string name = fmt::format(
        "Levels/Static/{}/level{}",
        DictionnaryManager::LangToString(IsLanguageSupported() ? language : SystemLanguage::English), level);
    const std::string file = name + ".json";
    if (!Resources::Exists(file))
        throw GridError(fmt::format("Cannot find level {} at path {}.", level, name));

    try {
        return CustomLevelData::FromJson(Resources::ReadText(file));
    } catch (const std::exception&) {
        Log::Error("Invalid custom level for level {} in {}", level, LanguageName(language));
        Log::Error(Log::Describe(std::current_exception()));
        // Rethrows the same exception after logging, so the caller still has to handle the
        // failure.
        throw;
    }
}

}  // namespace glimmora
