/*
 * Builds the debug console window, its overlay of reminders and ad timers, and the hidden trigger,
 * and connects them to a NorvikDebuggerManager. The pages and the menu bar share the sheet's body,
 * with the pages starting where the bar ends. Rows for remote parameters are not built here:
 * RemotePage gets functions that make them on request. The overlay and the trigger have canvases
 * of their own, so their draw order is independent of the console's.
 */
#include "scenes/debug/console_window.h"

#include "engine/scene/scenes.h"
#include "scenes/debug/debug_kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/sdk/sdk_windows.h"
#include "sdk/debug/norvik_debugger_manager.h"
#include "sdk/debug/norvik_debugger_trigger.h"
#include "sdk/debug/options/debug_options_panel.h"
#include "sdk/debug/overlays/ad_debug_tracker.h"
#include "sdk/debug/overlays/draggable.h"
#include "sdk/debug/rows/forward_scroll_events.h"

namespace glimmora {
namespace {

using namespace kit;
using namespace debug_kit;
using Console = NorvikDebuggerManager;

constexpr int kMenuColumns = 3;
constexpr float kMenuPitch = 96;
// Two rows of 96 plus the margin make 212. The tabs' area is inset by 10 at top and bottom, which
// leaves exactly 192 for the two rows.
constexpr float kMenuHeight = 2 * kMenuPitch + kMargin;

void AddMenu(const SheetParts& sheet, Console& console) {
    constexpr std::array kNames{"Settings", "Remote", "Info", "More", "Inspector", "Options"};
    SceneObject& bar = AddPanel(sheet.body, "MenuBar", Place::TopStrip(0, kMenuHeight), kPaper).Object();
    AddPanel(bar, "Rule", Place::BottomStrip(-3, 3), kPaperLip);
    SceneObject& menu = bar.AddChild("Tabs", Place::Fill(Insets::Symmetric(14, kMargin / 2)));
    for (int i = 0; i < std::ssize(kNames); ++i) {
        // Anchors count upwards, so the first row of names gets y = 1. Index 4, "Inspector", gives
        // cell (1, 0), which spans a third to two thirds of the width and the lower half of the
        // height.
        const Vec2 cell(i % kMenuColumns, 1 - i / kMenuColumns);
        const Vec2 cells(kMenuColumns, 2);
        // The size of -12 shrinks each button by 6 on every side of its cell, so neighbours stand
        // 12 apart.
        const Place place{.size = {-12, -12}, .anchorMin = cell / cells, .anchorMax = (cell + 1.0f) / cells};
        const ButtonParts tab = AddButton(menu, kNames[i], place,
                                          {.color = kPaper, .text = kNames[i], .textSize = 30, .flat = true});
        // The position in kNames is used as the menu index, so the order of the names must agree
        // with the console's own numbering of its menu items.
        console.menuButtons[i] = {tab.button, tab.face};
    }
    const ButtonParts close = AddCloseButton(sheet);
    console.menuButtons[Console::CloseWindow] = {close.button, close.face};
}

/// A card with the parameter's key as a header that folds it, and a section of `height` for its control.
template <class Row>
Row& AddParamRow(SceneObject& parent, float height) {
    SceneObject& card = AddStackedCard(parent, "Parameter");
    card.Add<ForwardScrollEvents>();
    // Any Row type used here must have toggleButton, remoteParamKey and overrideSection. The
    // control inside the section differs by type and is added by the caller.
    auto& row = card.Add<Row>();

    SceneObject& header = AddRow(card, "Fold", 52);
    // The button sits on the whole header row and not on the arrow, so a tap on the key works too.
    // The touch margin widens the target vertically, as the row is only 52 tall.
    row.toggleButton = header.Add<Button>();
    row.toggleButton->touchMargin = {0, 8};
    row.remoteParamKey = AddText(header, "Key", Place::Fill({.right = 48}), "", kRowText);
    row.remoteParamKey->align = Anchor::kLeft;
    AddPicture(header, "Arrow", Place::Pinned(Anchor::kRight, {}, {36, 36}), Icon("chevron_down"), kSlate);
    row.overrideSection = AddRow(card, "Section", height);
    return row;
}

RemoteParamOverrideToggle& AddToggleParamRow(SceneObject& parent) {
    auto& row = AddParamRow<RemoteParamOverrideToggle>(parent, 60);
    row.inputField = AddSwitch(*row.overrideSection, "Switch", Place::Pinned(Anchor::kLeft, {}, {112, 60}));
    return row;
}

RemoteParamOverride& AddInputParamRow(SceneObject& parent) {
    auto& row = AddParamRow<RemoteParamOverride>(parent, 68);
    row.inputField = AddTextField(*row.overrideSection, "Field", Place::Fill(), 24);
    row.inputField->label->minFontSize = 0;
    // The section starts at 68 and grows with wrapped text plus 28: text 30 high needs 58, so the
    // section stays at 68, while text 60 high makes it 88.
    GrowWithText(*row.overrideSection, {row.inputField->label}, 28);
    return row;
}

void AddPages(SceneObject& body, Console& console) {
    // Registers the page's root under its menu item and returns the list of cards. Settings, Info
    // and Remote get a page this way; the other three tabs have no entry in `pages` from here.
    const auto add = [&](Console::MenuItem item, std::string name) {
        const PageParts page = AddPage(body, std::move(name), kMenuHeight);
        console.pages[item] = page.root;
        return page.blocs;
    };
    console.settingsPage = add(Console::Settings, "SettingsPage");
    console.infoPage = add(Console::Info, "InfoPage");

    RemotePage& remote = console.remotePage;
    remote.blocs = add(Console::Remote, "RemotePage");
    // On the column's content, so one group spans the parameter cards and the locked note alike.
    remote.canvasGroup = remote.blocs.content->Add<CanvasGroup>();
    remote.toggleRowTemplate = AddToggleParamRow;
    remote.inputRowTemplate = AddInputParamRow;
    // Steps from the label up to its row, so that hiding the note also removes the space it takes
    // in the column.
    remote.lockedNote =
        AddNote(*remote.blocs.content, "Locked. Switch on \"Override Remote Config\" in Settings.")
            .Object()
            .Parent();
}

SceneObject& AddReminder(SceneObject& overlay, std::string name, std::string text, float top, Color color) {
    constexpr Vec2 kSize{580, 80};
    // `top` is the box's upper edge above the screen's bottom, and the text stands in the middle
    // of the 80 high box. With 100 and 60 the centres lie at 60 and 20, so the lines do not
    // collide although their boxes overlap.
    Label& label =
        AddText(overlay, std::move(name), Place::Pinned(Anchor::kBottomRight, {-20, top - kSize.y}, kSize),
                std::move(text), 30, color);
    label.align = Anchor::kRight;
    label.outline = {.color = kWhite, .width = 2};
    return label.Object();
}

void AddAdTimers(SceneObject& overlay) {
    using Tracker = AdDebugTracker;
    // The height is 0 at first. The title and lines are placed from the top edge, so they keep
    // their places whatever height the window gets.
    SceneObject& window = AddPanel(overlay, "AdTimers", Place::Pinned(Anchor::kTopLeft, {20, -20}, {600, 0}),
                                   kInk.WithAlpha(0.92f), 16)
                              .Object();
    window.Add<TouchBlocker>();
    window.Add<Draggable>();
    AddText(window, "Title", Place::TopStrip(4, 28), "Debug Info", 20, kSun);

    const auto addLine = [&](std::string name, float top) -> Label& {
        Label& line = AddText(window, std::move(name),
                              Place::TopStrip(top, Tracker::kLabelHeight, Tracker::kPadding), "", 20, kWhite);
        line.align = Anchor::kLeft;
        return line;
    };
    // The tracker sits on the overlay and not on the window it refers to, so switching the window
    // off leaves the tracker's own object active. Its constants also place the lines below, which
    // keeps the two in step.
    auto& tracker = overlay.Add<Tracker>();
    tracker.window = window;
    tracker.interstitialTimer = addLine("Interstitial", Tracker::kPadding);
    tracker.firstSessionTimer = addLine("FirstSession", Tracker::kPadding + Tracker::kLabelSpacing);
}

/// It has no scaler: its units are pixels.
void AddOverlays(Console& console) {
    SceneObject& overlay = Scenes::Create("DebugOverlay");
    overlay.KeepAcrossLoads();
    overlay.Add<Canvas>(kOverlayOrder);
    console.cacheDisabledLabel =
        AddReminder(overlay, "CacheDisabled", "Remote Config Cache Disabled", 100, {1, 0, 0, 1});
    console.overrideActiveLabel =
        AddReminder(overlay, "OverrideActive", "Remote Config Override Active", 60, {1, 0, 1, 1});
    AddAdTimers(overlay);
}

}  // namespace

void AddDebugConsole(DebugOptionsPanel& optionsPanel) {
    auto& console = AddCanvas("DebugConsole", kConsoleOrder).Add<Console>();
    console.optionsPanel = optionsPanel;
    const SheetParts sheet = AddSheet(AddWindowContent(console), "Debug console");
    AddPages(sheet.body, console);
    AddMenu(sheet, console);
    AddOverlays(console);

    SceneObject& triggerArea = AddSafeArea(AddCanvas("DebugTrigger", kHiddenTriggerOrder));
    // A bare touch area at the top centre: it gets no picture, so nothing shows where it is.
    triggerArea.AddChild("HiddenTrigger", Place::Pinned(Anchor::kTop, {}, Vec2(kTouchTarget)))
        .Add<NorvikDebuggerTrigger>();
}

}  // namespace glimmora
