#pragma once

#include "meta/daily/daily_puzzle_manager.h"
#include "meta/menu/menu_manager.h"
#include "meta/themes/themes_settings.h"
#include "scenes/kit/buttons.h"

// What the menus of both layouts are made with.
namespace glimmora {

/// The scene's controllers, in the order in which they must be created.
struct MenuControllers {
    MenuManager& menu;
    DailyPuzzleManager& daily;
};
MenuControllers AddMenuControllers();

/// The picture behind the menu, which the menu sizes and changes.
Image& AddMenuBackdrop(SceneObject& canvas, const Sprite& picture);

/// The wheel's screen, closed, and its opening by `entry`.
void AddMenuWheel(SceneObject& canvas, MenuManager& menu, const kit::ButtonParts& entry);

/// Keeps the label showing an entry of the menu's string table.
Label& Localize(Label& label, std::string key);

/// What the buttons of a difficulty are called, in every language, and their colour.
inline std::string DifficultyObjectName(Difficulty difficulty) {
    return ByDifficulty<const std::string>(difficulty, "Easy", "Medium", "Hard", "Pro");
}
inline Color DifficultyColor(Difficulty difficulty) {
    return ByDifficulty(difficulty, kit::kGreen, kit::kSky, kit::kOrange, kit::kCoral);
}

/// The icon of every theme.
ThemesSettings ThemeCatalogue();

}  // namespace glimmora
