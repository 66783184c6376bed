/*
 * Finds the variable group once and keeps the level variable in it up to date through the level
 * event. The group has to be set before the first update, because `Get` looks through it.
 */
#include "puzzle/words/localization_manager.h"

#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/static_data.h"

namespace glimmora::LocalizationManager {
namespace {

constexpr std::string_view kGroup = "common";
constexpr std::string_view kLevelVariable = "CurrentLevel";
constexpr std::string_view kSavedLocaleKey = "SavedLocale";

const VariableGroup* source = nullptr;

void UpdateLevelLocalization() {
    // The event only says when: the number comes from the player record, not from
    // `StaticData::Level`.
    if (auto* level = Get<IntVariable>(kLevelVariable)) return level->SetValue(StaticData::playerData.level);
    Log::Error("The string tables have no integer variable {}.{}", kGroup, kLevelVariable);
}

}  // namespace

void Initialize() {
    source = VariableGroup::Named(kGroup);
    UpdateLevelLocalization();
    StaticData::OnLevelChanged.Subscribe(Owner::WholeRun(), UpdateLevelLocalization);
}

std::string SavedLocale() {
    return Prefs::GetString(kSavedLocaleKey);
}

void SetLocale(std::string_view locale) {
    Prefs::SetString(kSavedLocaleKey, locale);
}

const VariableGroup* Source() {
    return source;
}

}  // namespace glimmora::LocalizationManager
