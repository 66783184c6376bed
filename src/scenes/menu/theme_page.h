#pragma once

#include "meta/menu/menu_manager.h"

namespace glimmora {

/// The page of the theme list, with its difficulty tabs.
SceneObject& AddThemePage(SceneObject& parent, MenuManager& menu);

}  // namespace glimmora
