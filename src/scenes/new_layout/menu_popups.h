#pragma once

#include "meta/daily/daily_puzzle_manager.h"
#include "meta/menu/menu_manager.h"

// The popups of the new layout's menu. Each is added closed, and wired to its controller.
namespace glimmora::flat {

void AddDailyPopup(SceneObject& canvas, DailyPuzzleManager& daily);
void AddFreeModePopup(SceneObject& canvas, MenuManager& menu);
void AddBuyThemePopup(SceneObject& canvas, MenuManager& menu);
void AddMenuSettingsPopup(SceneObject& canvas, MenuManager& menu, Button& entry);
void AddMenuQuitPopup(SceneObject& canvas, MenuManager& menu);

}  // namespace glimmora::flat
