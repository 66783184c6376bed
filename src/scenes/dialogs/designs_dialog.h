#pragma once

#include "meta/designs/design_manager.h"
#include "meta/designs/design_view.h"
#include "scenes/kit/buttons.h"

namespace glimmora {

struct DesignsDialogParts {
    /// The screen gives it its `notification`, a board also its `gameManager`, and a button opens it.
    DesignManager& manager;
    Label& title;
};

/// The list of designs, closed.
DesignsDialogParts AddDesignsDialog(SceneObject& canvas);

/// For the lists of both layouts: a tile's picture with the mark of the current design, and the manager of a
/// popup.
void AddTileFace(DesignView& view, SceneObject& tile, float radius);
DesignManager& AddDesignManager(SceneObject& canvas, Panel& popup, Button& close);

/// A picture that shows the scenery of whichever design it is given, rather than its empty sky.
Image& AddDesignThumbnail(SceneObject& parent, std::string name, const kit::Place& place, float radius);

}  // namespace glimmora
