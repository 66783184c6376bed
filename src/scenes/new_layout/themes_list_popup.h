#pragma once

#include "meta/menu/menu_manager.h"

namespace glimmora::flat {

/// The list of themes with its difficulty tabs, closed and wired to the menu.
void AddThemesPopup(SceneObject& canvas, MenuManager& menu);

}  // namespace glimmora::flat
