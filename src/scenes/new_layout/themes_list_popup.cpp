/*
 * Builds the popup that lists the themes and connects it to the menu. AddThemesPopup makes the
 * frame, puts a ThemesPopup component on its body, and hands that component the tabs, the
 * catalogue, the scroll view and a function that makes one tile. No tile is built here:
 * AddThemeTile runs when the component calls it. Each tile carries an owned and a locked face, and
 * its ThemeView holds references into both.
 */
#include "scenes/new_layout/themes_list_popup.h"

#include "core/ui/toggle_widgets.h"
#include "engine/ui/layout/layout_groups.h"
#include "meta/themes/themes_popup.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/new_layout/flat_kit.h"

namespace glimmora::flat {
namespace {

constexpr Vec2 kTileSize{240, 320};
constexpr float kTileRadius = 36;
constexpr float kTabsHeight = 132;

/// One face of a tile: its ground, icon and name.
struct Face {
    SceneObject& object;
    Image& icon;
    Label& name;
};

// Picture and name start empty, since the same face serves whichever theme the tile is given.
Face AddFace(SceneObject& tile, std::string name, Color ground) {
    SceneObject& face = kit::AddPanel(tile, std::move(name), Place::Fill(), ground, kTileRadius).Object();
    return {face, kit::AddPicture(face, "Picture", Place::TopStrip(22, 156), {}),
            AddText(face, "Name", Place::BottomStrip(84, 52, 12), {}, 36)};
}

// Must need nothing but the list it adds to, because it is stored as the tile template. Both faces
// fill the same button, so a click reaches the view whichever one shows.
ThemeView& AddThemeTile(SceneObject& list) {
    auto& view = list.AddChild("Theme", Place::Centered({}, kTileSize)).Add<ThemeView>();
    const kit::PlainButtonParts open = kit::AddPlainButton(view.Object(), "Open", Place::Fill());
    open.button.clicked.Subscribe(view, &ThemeView::ButtonClick);

    const Face owned = AddFace(open.content, "Available", Tint(kit::kSky));
    view.availableContent = owned.object;
    view.availableIcon = owned.icon;
    view.progressionLabel = AddText(owned.object, "Wins", Place::BottomStrip(42, 40), {}, 30, kit::kMutedInk);
    view.fill =
        kit::AddProgressBar(owned.object, "Bar", Place::BottomStrip(24, 14, 30), kit::kGreen, kWhite).fill;

    const Face locked = AddFace(open.content, "Locked", Tint(kit::kSlate));
    view.lockedContent = locked.object;
    view.lockedIcon = locked.icon;
    locked.icon.color.a = 0.55f;
    kit::AddPicture(locked.object, "Lock", Place::Pinned(Anchor::kTopRight, {-12, -14}, {44, 44}),
                    kit::Icon("lock"), kit::kMutedInk);
    view.costLabel =
        AddCoinPill(locked.object, "Price", Place::Pinned(Anchor::kBottom, {0, 18}, {170, 62})).amount;

    // Each face has its own name label, so the view needs both to keep them alike.
    view.nameLabels = {owned.name, locked.name};
    return view;
}

SetThemeDifficulty& AddTab(SceneObject& bar, const Place& slot, Difficulty difficulty) {
    Image& ground = kit::AddPanel(bar, DifficultyObjectName(difficulty), slot, kClear, kTileRadius - 8);
    SceneObject& object = ground.Object();
    // The first tab creates the bar's toggle group and the later ones join it.
    bar.GetOrAdd<ToggleGroup>().Add(object.Add<Toggle>());
    auto& tab = object.Add<SetThemeDifficulty>();
    tab.difficulty = difficulty;
    tab.difficultyText = AddText(object, "Label", Place::Fill(Insets::All(10)), {}, 34);

    // Captures the tab by reference, so it must not outlive this call.
    const auto colorOnToggle = [&](Graphic& target, Color on, Color off) {
        auto& widget = object.Add<ColorOnToggle>();
        widget.target = target;
        widget.onColor = on;
        widget.offColor = off;
    };
    // An unselected tab is clear and shows the bar behind it, hence the dark label when off and
    // the white one on violet.
    colorOnToggle(ground, kit::kViolet, kClear);
    colorOnToggle(*tab.difficultyText, kWhite, kit::kInk);
    return tab;
}

}  // namespace

void AddThemesPopup(SceneObject& canvas, MenuManager& menu) {
    const PopupParts popup = AddPopup(
        canvas, "ThemeList", {.size = {800, 1480}, .color = kit::kViolet, .title = {"Menu", "themes"}});
    menu.themeContainer = popup.popup;
    popup.close->Object().name = "Back";
    popup.close->clicked.Subscribe(menu, &MenuManager::ToggleThemeContainer);

    auto& themes = popup.body.Add<ThemesPopup>();
    SceneObject& bar = kit::AddPanel(popup.body, "Difficulties", Place::TopStrip(0, kTabsHeight, 20),
                                     kit::kMist, kTileRadius)
                           .Object();
    for (const auto& [difficulty, slot] : DifficultyTabs(8)) {
        themes.difficultyGroup.emplace_back(AddTab(bar, slot, difficulty));
    }

    themes.settings = ThemeCatalogue();
    themes.tileTemplate = AddThemeTile;
    // The list starts 132 + 20 = 152 units down, which leaves a gap of 20 under the tabs.
    themes.scrollRect =
        kit::AddScrollView(popup.body, "List", Place::Fill({.top = kTabsHeight + 20, .bottom = 32}));
    // Three tiles and two gaps take 3 * 240 + 2 * 20 = 760 of the popup's 800 units.
    auto& grid = themes.scrollRect->content->Add<GridLayout>();
    grid.cellSize = kTileSize;
    grid.spacing = Vec2(20);
}

}  // namespace glimmora::flat
