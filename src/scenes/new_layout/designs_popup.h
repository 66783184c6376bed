#pragma once

#include "meta/designs/design_manager.h"

namespace glimmora::flat {

/// The list of designs, closed. The screen gives the manager its `notification`, a board also its
/// `gameManager`, and a button opens it.
DesignManager& AddDesignsPopup(SceneObject& parent);

}  // namespace glimmora::flat
