/*
 * Keeps the current theme and quest level behind setters, which store the new value before they
 * raise the event, so that a listener that asks back sees it.
 */
#include "puzzle/state/static_data.h"

#include "engine/base/log.h"
#include "puzzle/state/static_function.h"

namespace glimmora::StaticData {
namespace {

std::string currentTheme;
int currentLevel = 0;

}  // namespace

const std::string& Theme() {
    return currentTheme;
}

void SetTheme(std::string theme) {
    Log::Info("theme {}", theme);
    currentTheme = std::move(theme);
    OnThemeChanged.Raise();
}

int Level() {
    return currentLevel;
}

void SetLevel(int level) {
    currentLevel = level;
    OnLevelChanged.Raise();
}

int GridY() {
    // Outside quest mode the difficulty's enum value is itself the number of rows.
    return mode == Mode::Quest ? StaticFunction::QuestModeHeight(currentLevel) : static_cast<int>(difficulty);
}

}  // namespace glimmora::StaticData
