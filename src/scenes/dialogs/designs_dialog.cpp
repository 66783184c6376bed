/*
 * Builds the scrolling list of designs, and the tile faces and manager that other layouts can
 * reuse. AddDesignsDialog puts a DesignPopup on the dialog's body and hands it AddDesignTile as a
 * template, so no tile is made while the dialog is being built. The DesignManager goes on its own
 * child of the canvas, beside the dialog, and holds the panel that AddPopPanel has just closed.
 */
#include "scenes/dialogs/designs_dialog.h"

#include "engine/ui/layout/layout_groups.h"
#include "meta/designs/design_popup.h"
#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"
#include "scenes/dialogs/design_catalogue.h"
#include "scenes/dialogs/pop_dialog.h"
#include "scenes/kit/widgets.h"

namespace glimmora {

using namespace kit;

namespace {

constexpr Vec2 kTileSize{170, 260};
constexpr float kTileGap = 20;
constexpr float kTileRadius = 24;
constexpr Color kLockedColor = Color::Bytes(98, 120, 124);
constexpr Box kScenery{{0, 0.11f}, {1, 0.68f}};

DesignView& AddDesignTile(SceneObject& parent) {
    SceneObject& tile = parent.AddChild("Design", Place::Centered({}, kTileSize));
    auto& view = tile.Add<DesignView>();

    const PlainButtonParts open = AddPlainButton(tile, "Choose", Place::Fill());
    open.button.clicked.Subscribe(view, &DesignView::ButtonClicked);
    view.openContainer = open.button.Object();
    AddTileFace(view, open.content, kTileRadius);

    // The locked panel fills the same rectangle as the open button, and is added after it to lie
    // on top. The view keeps both objects, one for each state.
    SceneObject& locked = AddPanel(tile, "Locked", Place::Fill(), kLockedColor, kTileRadius).Object();
    AddPicture(locked, "Lock", Place::Centered({0, 48}, {68, 68}), Icon("lock"));
    view.lockedContainer = locked;
    view.lockedLabel = AddParagraph(locked, "Condition", Place::BottomStrip(24, 104, 10), "", 26, kWhite);
    // For level 25 the call passes "10", the number in the key's name, together with "25".
    view.lockedText = [](int level) {
        return Language::GetDesign(DesignKey::kCompleteLevel10, "10", std::to_string(level));
    };
    return view;
}

}  // namespace

Image& AddDesignThumbnail(SceneObject& parent, std::string name, const Place& place, float radius) {
    Image& image = AddPanel(parent, std::move(name), place, kWhite, radius);
    image.fit = Image::Fit::Cover;
    // The region keeps the full width of the picture and trims its height.
    image.region = kScenery;
    return image;
}

void AddTileFace(DesignView& view, SceneObject& tile, float radius) {
    AddPanel(tile, "Placeholder", Place::Fill(Insets::All(1)), kMist, radius);
    view.bgIcon = AddDesignThumbnail(tile, "Picture", Place::Fill(), radius);
    view.bgIcon->deferrable = true;

    // The ring's sizes follow from the radius. With 24 the gap is 7.2: the ring reaches 7.2 beyond
    // the tile, its corners have a radius of 31.2, and its border is 9.2 wide, 2 more than the
    // gap. The disc is then 50.4 across.
    const float gap = radius * 0.3f;
    Image& ring = AddPanel(tile, "Selected", Place::Fill(Insets::All(-gap)), kSun, radius + gap);
    ring.borderWidth = gap + 2;
    const Place corner = Place::Pinned(Anchor::kTopRight, Vec2(-2.5f * gap), Vec2(7 * gap));
    AddPicture(AddPanel(ring.Object(), "Disc", corner, kSun, kRound).Object(), "Check",
               Place::Fill(Insets::All(gap)), Icon("check"), kInk);
    // One marker is enough, since the disc and its check are children of the ring and are shown or
    // hidden with it.
    view.selectedMarkers = {ring.Object()};
}

DesignManager& AddDesignManager(SceneObject& canvas, Panel& popup, Button& close) {
    auto& manager = canvas.AddChild("DesignManager").Add<DesignManager>();
    manager.designContainer = popup;
    close.clicked.Subscribe(manager, &DesignManager::CloseDesignPopup);
    return manager;
}

DesignsDialogParts AddDesignsDialog(SceneObject& canvas) {
    const DialogParts dialog =
        AddDialog(canvas, "Designs",
                  {.size = {620, 1080}, .color = kTeal, .title = Language::GetDesign(DesignKey::kDesign)});

    auto& list = dialog.body.Add<DesignPopup>();
    list.scrollRect = AddScrollView(dialog.body, "List", Place::Fill({.bottom = 24}));
    list.viewTemplate = AddDesignTile;
    list.settings = StandardDesigns();
    auto& grid = list.scrollRect->content->Add<GridLayout>();
    grid.cellSize = kTileSize;
    grid.spacing = Vec2(kTileGap);
    grid.padding = {.top = 20, .bottom = 30};

    return {AddDesignManager(canvas, AddPopPanel(dialog, 3), *dialog.close), dialog.title};
}

}  // namespace glimmora
