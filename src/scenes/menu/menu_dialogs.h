#pragma once

#include "meta/daily/daily_puzzle_manager.h"
#include "meta/menu/menu_manager.h"

// The dialogs of the standard art's menu. Each is added closed, and wired to its controller.
namespace glimmora {

void AddDailyDialog(SceneObject& canvas, DailyPuzzleManager& daily);
void AddFreeModeDialog(SceneObject& canvas, MenuManager& menu);
void AddBuyThemeDialog(SceneObject& canvas, MenuManager& menu);
void AddMenuSettingsDialog(SceneObject& canvas, MenuManager& menu, Button& entry);
void AddMenuQuitDialog(SceneObject& canvas, MenuManager& menu);

}  // namespace glimmora
