#pragma once

#include "meta/daily/daily_puzzle_manager.h"
#include "meta/designs/design_manager.h"
#include "meta/menu/menu_manager.h"
#include "meta/themes/buy_theme_popup.h"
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

/// A round button with its caption underneath.
struct Shortcut {
    kit::ButtonParts parts;
    Label& caption;
};
void ConnectDaily(const Shortcut& entry, DailyPuzzleManager& daily);
void ConnectDesigns(const Shortcut& entry, DesignManager& designs, MenuManager& menu);
/// The wheel's screen, closed.
void AddMenuWheel(SceneObject& canvas, const Shortcut& entry, MenuManager& menu);

/// Makes a button, whose icon is the gift, one difficulty of the daily popup.
LaunchDailyGame& MakeDailyButton(const kit::ButtonParts& parts, Difficulty difficulty, float nameLift);

/// The picture and price of the theme on offer at the top of a dialog's body, and its two pages, empty.
BuyThemePopup& AddThemeOffer(SceneObject& body, Label& title, float pictureHeight);

/// What the buttons of a difficulty are called, in every language, and their colour.
inline std::string DifficultyObjectName(Difficulty difficulty) {
    return ByDifficulty<const std::string>(difficulty, "Easy", "Medium", "Hard", "Pro");
}
inline Color DifficultyColor(Difficulty difficulty) {
    return ByDifficulty(difficulty, kit::kGreen, kit::kSky, kit::kOrange, kit::kCoral);
}

/// The four difficulties side by side in their parent, each `inset` from the edges of its quarter.
std::vector<std::pair<Difficulty, kit::Place>> DifficultyTabs(float inset);

/// The icon of every theme.
ThemesSettings ThemeCatalogue();

}  // namespace glimmora
