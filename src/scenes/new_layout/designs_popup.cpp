/*
 * Builds the popup that lists the designs as a scrolling grid of tiles. `AddDesignTile` is handed
 * to `DesignPopup` as a function, so no tile is made here. The popup, its close button and the
 * screen's root then go to `AddDesignManager`, whose manager is returned for the caller to
 * complete.
 */
#include "scenes/new_layout/designs_popup.h"

#include "engine/base/strings.h"
#include "engine/ui/layout/layout_groups.h"
#include "meta/designs/design_popup.h"
#include "scenes/dialogs/design_catalogue.h"
#include "scenes/dialogs/designs_dialog.h"
#include "scenes/new_layout/flat_kit.h"

namespace glimmora::flat {
namespace {

constexpr Vec2 kTileSize{224, 320};
constexpr float kTileRadius = 32;

DesignView& AddDesignTile(SceneObject& list) {
    auto& view = list.AddChild("Design", Place::Centered({}, kTileSize)).Add<DesignView>();
    const kit::PlainButtonParts choose = kit::AddPlainButton(view.Object(), "Choose", Place::Fill());
    choose.button.clicked.Subscribe(view, &DesignView::ButtonClicked);
    AddTileFace(view, choose.content, kTileRadius);

    // The veil is the last child of the button's content, so it covers the tile's face, and its
    // lock and condition come and go with it.
    SceneObject& veil =
        kit::AddPanel(choose.content, "Locked", Place::Fill(), kit::kInk.WithAlpha(0.7f), kTileRadius)
            .Object();
    kit::AddPicture(veil, "Lock", Place::Centered({0, 60}, {84, 84}), kit::Icon("lock"));
    view.lockedContainer = veil;
    view.lockedLabel = AddParagraph(veil, "Condition", Place::BottomStrip(28, 130, 12), {}, 34, kWhite);
    // The entry is looked up at each call, not stored as text. For level 12, each "{level}" in it
    // becomes "12".
    view.lockedText = [](int level) {
        const LocalizedString entry{"Menu", "complete_level"};
        return Strings::ReplaceAll(entry.Text(), "{level}", std::to_string(level));
    };
    return view;
}

}  // namespace

DesignManager& AddDesignsPopup(SceneObject& parent) {
    const PopupParts popup =
        AddPopup(parent, "Designs", {.size = {800, 1480}, .color = kit::kTeal, .title = {"Menu", "design"}});

    auto& designs = popup.body.Add<DesignPopup>();
    designs.settings = NewLayoutDesigns();
    designs.viewTemplate = AddDesignTile;
    designs.scrollRect = kit::AddScrollView(popup.body, "List", Place::Fill({.bottom = 32}));
    // Three tiles take 3 * 224 + 2 * 28 = 728 of the card's 800 units; a fourth column would need
    // 980.
    auto& grid = designs.scrollRect->content->Add<GridLayout>();
    grid.cellSize = kTileSize;
    grid.spacing = Vec2(28);
    grid.padding = Insets::Symmetric(0, 16);
    return AddDesignManager(parent, popup.popup, *popup.close);
}

}  // namespace glimmora::flat
