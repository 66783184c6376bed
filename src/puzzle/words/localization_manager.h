#pragma once

#include <string>
#include <string_view>

#include "engine/localization/string_tables.h"
#include "engine/localization/variables.h"

/// Connects the game's state to the localized string tables, which label the new layout.
namespace glimmora::LocalizationManager {

/// Publishes the player's saved level as "{common.CurrentLevel}", now and whenever a level is chosen. When
/// the tables do not declare that variable it reports this, and the game goes on without.
void Initialize();

/// The code that `SetLocale` stored, in this run or an earlier one; empty when it never did.
std::string SavedLocale();
void SetLocale(std::string_view locale);

/// The group "common"; null before `Initialize`.
const VariableGroup* Source();
/// Its variable of that name; null unless it is a `T`.
template <class T>
T* Get(std::string_view name) {
    return Source() ? Source()->Find<T>(name) : nullptr;
}

inline const std::string& GetKey(const LocalizedString& text) {
    return text.key;
}

}  // namespace glimmora::LocalizationManager
