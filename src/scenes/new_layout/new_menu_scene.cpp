/*
 * Assembles the whole menu. The controllers come first, because each later step stores objects in
 * them or subscribes to their methods. The visible page goes into the safe area, with logo, play
 * button, two mode cards and a dock of shortcuts, while the popups hang on the canvas itself,
 * since `AddPopup` needs a parent that covers the screen. The helpers return the objects they make
 * so that `MainMenuAnimation` can be given them in groups.
 */
#include "scenes/new_layout/new_menu_scene.h"

#include "engine/ui/layout/layout_groups.h"
#include "meta/animation/main_menu_animation.h"
#include "meta/menu/main_menu_popup.h"
#include "scenes/dialogs/coin_counter.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/new_layout/designs_popup.h"
#include "scenes/new_layout/flat_kit.h"
#include "scenes/new_layout/menu_popups.h"
#include "scenes/new_layout/themes_list_popup.h"

namespace glimmora::flat {
namespace {

constexpr Vec2 kModeCardSize{366, 330};
// Puts the two cards' outer edges at the content's edges: (760 - 366) / 2 = 197 either side of the
// middle, with 28 units between them.
constexpr float kModeCardX = (kContentWidth - kModeCardSize.x) / 2;
constexpr Vec2 kDockSlot{236, 250};

/// The standard logo, as large on the screen as it is there.
SceneObject& AddTitle(SceneObject& page) {
    // The frame is divided by the scale and then scaled up by it, so it covers the page again
    // while the logo inside is laid out in the standard kit's units. If the kit's canvas were 960
    // high, the scale would be 2 and the frame half the page's size.
    constexpr float kScale = kCanvasHeight / kit::kCanvasHeight;
    SceneObject& frame = page.AddChild("Title", Place::Centered({0, 520}, page.Extent() / kScale));
    frame.rect.scale = Vec2(kScale);
    return kit::AddLogo(frame, {});
}

SceneObject& AddQuestButton(SceneObject& page, MenuManager& menu) {
    const kit::ButtonParts quest =
        AddButton(page, "Play", Place::Centered({0, 140}, {kContentWidth, 224}),
                  {.text = {"Menu", "play"}, .textSize = kHeroText, .hasSubtitle = true});
    // Replaces the small size that `AddButton` gives each subtitle, so it has to come after that
    // call.
    quest.subtitle->fontSize = kBodyText;
    menu.texts.levelPlayBtn = quest.subtitle;
    quest.button.clicked.Subscribe(menu, &MenuManager::StartQuestMode);
    return quest.Object();
}

/// `key` names both the card's text and its icon.
kit::PlainButtonParts AddModeCard(SceneObject& page, std::string name, float x, Color color,
                                  const std::string& key) {
    // The centres give even gaps of 40 units: the play button ends at 28, the cards run from -12
    // to -342, and the dock starts at -382. Moving one of them means moving the rest.
    const kit::PlainButtonParts parts =
        kit::AddPlainButton(page, std::move(name), Place::Centered({x, -177}, kModeCardSize));
    AddCard(parts.content, "Card", Place::Fill());
    SceneObject& well =
        kit::AddPanel(parts.content, "Well", Place::TopStrip(18, 200, 18), Tint(color), kCardRadius - 16)
            .Object();
    kit::AddPicture(well, "Icon", Place::Centered({0, 6}, {128, 128}), kit::Icon(key), color);
    AddText(parts.content, "Label", Place::BottomStrip(20, 80, 24), {"Menu", key}, 52);
    return parts;
}

SceneObject& AddThemesCard(SceneObject& page, MenuManager& menu) {
    const kit::PlainButtonParts card = AddModeCard(page, "Themes", -kModeCardX, kit::kViolet, "themes");
    card.button.clicked.Subscribe(menu, &MenuManager::ToggleThemeContainer);
    // `MainMenuPopup` belongs to the page, though the bar it fills is in the card. The bar runs
    // from 188 to 202 units below the card's top, inside the well that ends at 218, and is added
    // after the well so that it lies over it.
    page.Add<MainMenuPopup>().categoryFill =
        kit::AddProgressBar(card.content, "Progress", Place::TopStrip(188, 14, 64), kit::kViolet, kWhite)
            .fill;
    return card.button.Object();
}

SceneObject& AddInfiniteCard(SceneObject& page, MenuManager& menu) {
    const kit::PlainButtonParts card = AddModeCard(page, "Infinite", kModeCardX, kit::kGreen, "infinite");
    card.button.clicked.Subscribe(menu, &MenuManager::ToggleFreeModeContainer);
    return card.button.Object();
}

// Wraps disc and caption in one slot, which the row lays out as a unit; three slots take 708 of
// the dock's 760 units. The caption is left empty for whoever connects the shortcut.
Shortcut AddShortcut(SceneObject& row, std::string name, Color color, std::string_view icon) {
    SceneObject& slot = row.AddChild("Slot", Place::Centered({}, kDockSlot));
    return {
        AddRoundButton(slot, std::move(name), Place::Centered({0, 28}, {136, 136}), kit::Icon(icon), color),
        AddText(slot, "Caption", Place::BottomStrip(22, 52, 10), {}, kSmallText)};
}

}  // namespace

void BuildMenuScene() {
    const auto [menu, daily] = AddMenuControllers();
    SceneObject& canvas = AddCanvas("Menu");
    menu.blueBG = AddMenuBackdrop(canvas, DayBackdrop());

    SceneObject& page = kit::AddSafeArea(canvas).AddChild("MainPage");
    menu.coinCounter = AddCoinCounter(AddCoinPill(page, "Coins"));
    const Place corner = Place::Pinned(Anchor::kTopRight, {-32, -32}, {116, 116});
    // Kept for the end of the build, when the settings popup is there to be opened by it.
    Button& settings = AddRoundButton(page, "OpenSettings", corner, kit::Icon("settings")).button;

    SceneObject& dock =
        AddCard(page, "Dock", Place::Centered({0, -507}, {kContentWidth, kDockSlot.y})).Object();
    auto& intro = page.Add<MainMenuAnimation>();
    intro.title = AddTitle(page);
    // A braced list is evaluated from left to right, so the buttons are also added to the page in
    // this order.
    intro.mainButtons = {AddQuestButton(page, menu), AddThemesCard(page, menu), AddInfiniteCard(page, menu)};
    intro.lastButtons = {dock};

    SceneObject& row = dock.AddChild("Row");
    row.Add<StackLayout>(StackLayout::Axis::Horizontal);
    ConnectDaily(AddShortcut(row, "OpenDaily", kit::kCoral, "calendar"), daily);
    AddDailyPopup(canvas, daily);

    const Shortcut wheel = AddShortcut(row, "OpenWheel", kit::kPink, "wheel");
    // The parent is the slot, so the controller holds the disc and its caption together, not the
    // disc alone.
    menu.luckyWheelIcon = wheel.parts.Object().Parent();
    AddMenuWheel(canvas, wheel, menu);

    const Shortcut designs = AddShortcut(row, "OpenDesigns", kit::kTeal, "design");
    Localize(designs.caption, {"Menu", "design"});
    // The popup is built as an argument here, so its manager exists by the time the shortcut is
    // connected to it.
    ConnectDesigns(designs, AddDesignsPopup(canvas), menu);

    AddThemesPopup(canvas, menu);
    AddFreeModePopup(canvas, menu);
    AddBuyThemePopup(canvas, menu);
    AddMenuSettingsPopup(canvas, menu, settings);
    AddMenuQuitPopup(canvas, menu);
}

}  // namespace glimmora::flat
