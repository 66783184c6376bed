/*
 * Assembles the whole menu scene: controllers first, then the backdrop, the two sliding pages, the
 * main page's buttons, and last the dialogs and the wheel screen. The small functions above
 * BuildMenuScene each make one button, wire it to the MenuManager and store its labels there.
 * BuildMenuScene passes the results on, to the intro that pops the buttons in and to the functions
 * that connect shortcuts with their dialogs. The order matters where a later step uses an earlier
 * object, as the settings dialog does with the button that opens it.
 */
#include "scenes/menu/menu_scene.h"

#include "engine/ui/canvas.h"
#include "meta/animation/intro_animation.h"
#include "meta/animation/shine_button.h"
#include "meta/menu/sliding_page.h"
#include "puzzle/state/game_settings_selector.h"
#include "scenes/dialogs/coin_counter.h"
#include "scenes/dialogs/designs_dialog.h"
#include "scenes/menu/menu_dialogs.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/theme_page.h"

namespace glimmora {

using namespace kit;

namespace {

constexpr float kWidestButton = 560;
constexpr float kShortcutSide = 120;
// Distance between the centres of neighbouring shortcuts. Captions are 156 wide, wider than the
// buttons, so 200 leaves 44 between them.
constexpr float kShortcutPitch = 200;

Shortcut AddShortcut(SceneObject& page, std::string name, float x, Color color, std::string_view icon) {
    const ButtonParts parts = AddRoundButton(
        page, std::move(name), Place::Centered({x, -398}, Vec2(kShortcutSide)), color, Icon(icon));
    const Place under = Place::At(Anchor::kBottom, {0, -34}, {156, 46});
    // The caption is a child of the button, so it moves and scales along with it.
    SceneObject& backing = AddPanel(parts.Object(), "Caption", under, kGlass, kRound).Object();
    // The text starts empty. The daily and wheel captions are localized when they are connected,
    // while the design caption is handed to the menu's texts.
    return {parts, AddText(backing, "Text", Place::Fill(Insets::Symmetric(12, 0)), "", kSmallText, kWhite)};
}

Place MainButtonPlace(const SceneObject& page, float y, float height) {
    // Keeps at least 36 free on each side: a page 600 wide gives a button of 528, and from 632
    // upwards the width stays at 560.
    return Place::Centered({0, y}, {std::min(kWidestButton, page.Extent().x - 72), height});
}

SceneObject& AddQuestButton(SceneObject& page, MenuManager& menu) {
    const ButtonParts quest = AddButton(page, "Play", MainButtonPlace(page, 132, 178),
                                        {.textSize = kHeroText, .hasSubtitle = true});
    quest.subtitle->fontSize = kBodyText;
    quest.button.clicked.Subscribe(menu, &MenuManager::StartQuestMode);
    menu.texts.questTxt = quest.label;
    menu.texts.levelPlayBtn = quest.subtitle;

    SceneObject& window = quest.content.AddChild("Shine", Place::Fill(Insets::Symmetric(24, 0)));
    // The clip cuts the stripe off at the window's edges, which lie 24 inside the content, so the
    // shine does not run over the button's rounded ends.
    window.Add<Clip>();
    window.Add<ShineButton>().shine =
        AddPanel(window, "Stripe", Place::Centered({}, {40, 178}), kWhite.WithAlpha(0.35f)).Object();
    return quest.Object();
}

SceneObject& AddThemesButton(SceneObject& page, MenuManager& menu) {
    const ButtonParts themes = AddButton(page, "Themes", MainButtonPlace(page, -62, 132),
                                         {.color = kViolet, .icon = Icon("themes")});
    // Raises the label to make room for the progress bar, which is centred 32 below the middle of
    // the button.
    themes.label->Rect().position.y = 12;
    themes.button.clicked.Subscribe(menu, &MenuManager::ToggleThemeContainer);
    menu.texts.themeTxt = themes.label;

    const Place bar = Place::Centered({0, -32}, {280, 13});
    // The menu gets the fill, not the whole bar, since the fill is the part that shows the
    // progress.
    menu.progressBarMainCatBtn =
        AddProgressBar(themes.content, "Progress", bar, kSun, Darker(kViolet)).fill.Object();
    menu.progressBarBoostCurve = {{0, 0, 2}, {1, 1, 0.3f}};
    return themes.Object();
}

SceneObject& AddInfiniteButton(SceneObject& page, MenuManager& menu) {
    const ButtonParts infinite = AddButton(page, "Infinite", MainButtonPlace(page, -224, 132),
                                           {.color = kGreen, .icon = Icon("infinite")});
    infinite.button.clicked.Subscribe(menu, &MenuManager::ToggleFreeModeContainer);
    menu.texts.noPressureTxt = infinite.label;
    return infinite.Object();
}

}  // namespace

void BuildMenuScene() {
    // These are references to components in the scene, so the objects outlive this function and
    // the handlers below may hold on to them.
    const auto [menu, daily] = AddMenuControllers();
    SceneObject& canvas = AddCanvas("Menu");
    menu.blueBG = AddMenuBackdrop(canvas, Backdrop());

    auto& pages = AddSafeArea(canvas).Add<SlidingPage>();
    SceneObject& page = pages.Object().AddChild("MainPage");
    // The sliding page needs both its pages: the main one, filled below, and the theme list. The
    // menu then opens and closes the list through themeContainer.
    pages.mainPage = page;
    pages.page = AddThemePage(pages.Object(), menu);
    pages.containerAC = SmoothCurve();
    menu.themeContainer = pages;

    // Set before AddMenuWheel, whose callback redraws this counter.
    menu.coinCounter = AddCoinCounter(AddCoinPill(page, "Coins"));
    const Place corner = Place::Pinned(Anchor::kTopRight, {-24, -22}, {88, 88});
    // Kept until AddMenuSettingsDialog, which subscribes the settings to it.
    Button& settings = AddRoundButton(page, "OpenSettings", corner, kGlass, Icon("settings")).button;

    auto& intro = page.Add<IntroAnimation>();
    intro.popCurve = PopCurve();
    intro.particleSystem = AddSparkles(page, "Sparkles", Place::Centered({}, {}));
    menu.particleSystemGO = intro.particleSystem->Object();

    // Without the wheel, the other two close the gap.
    const float x = GameSettingsSelector::ABTestLuckyWheelEnabled() ? kShortcutPitch : kShortcutPitch * 0.6f;
    const Shortcut dailyEntry = AddShortcut(page, "OpenDaily", -x, kCoral, "calendar");
    // Built whether or not the wheel is enabled, because the intro, the menu's luckyWheelIcon and
    // AddMenuWheel all refer to it.
    const Shortcut wheelEntry = AddShortcut(page, "OpenWheel", 0, kPink, "wheel");
    const Shortcut designEntry = AddShortcut(page, "OpenDesigns", x, kTeal, "design");
    // Braces are evaluated from left to right, so the logo and the three large buttons are added
    // to the page in this order, after the shortcuts made above. Moving an entry also changes the
    // order of the page's children.
    intro.popButtons = {
        {AddLogo(page, {0, 408})},           {AddQuestButton(page, menu), true},
        {AddThemesButton(page, menu), true}, {AddInfiniteButton(page, menu), true},
        {dailyEntry.parts.Object()},         {wheelEntry.parts.Object()},
        {designEntry.parts.Object()},
    };

    ConnectDaily(dailyEntry, daily);
    AddDailyDialog(canvas, daily);
    menu.luckyWheelIcon = wheelEntry.parts.Object();
    AddMenuWheel(canvas, wheelEntry, menu);
    // Has to come before ConnectDesigns, which needs the manager that this dialog brings along.
    const DesignsDialogParts designs = AddDesignsDialog(canvas);
    ConnectDesigns(designEntry, designs.manager, menu);
    menu.texts.designBtn = designEntry.caption;
    menu.texts.designContainerTitle = designs.title;
    AddFreeModeDialog(canvas, menu);
    AddBuyThemeDialog(canvas, menu);
    AddMenuSettingsDialog(canvas, menu, settings);
    AddMenuQuitDialog(canvas, menu);
}

}  // namespace glimmora
