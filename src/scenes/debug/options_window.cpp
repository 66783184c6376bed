/*
 * Builds the debug options window and the small draggable button meant to open it, and fills a
 * DebugOptionsPanel with references to both. The panel also receives the list of game options and
 * functions that create number and error rows on demand. Window and button live on separate
 * canvases, so one can show without the other.
 */
#include "scenes/debug/options_window.h"

#include "meta/switches/game_debug_options.h"
#include "scenes/debug/debug_kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/sdk/sdk_windows.h"
#include "sdk/debug/options/debug_options_panel.h"
#include "sdk/debug/overlays/draggable.h"

namespace glimmora {
namespace {

using namespace kit;
using namespace debug_kit;

NumberOptionRow& AddNumberRow(SceneObject& parent) {
    SceneObject& row = AddRow(parent, "Number", kTouchTarget);
    // `x` is the distance from the row's right edge to the control's centre. The plus covers 0 to
    // 68, the field 80 to 192 and the minus 204 to 272, with gaps of 12; the title stops at 286.
    const auto fromRight = [](float x, float width) {
        return Place::At(Anchor::kRight, {-x, 0}, {width, 68});
    };

    auto& number = row.Add<NumberOptionRow>();
    number.title = AddText(row, "Title", Place::Fill({.right = 286}), "", kRowText);
    number.title->align = Anchor::kLeft;
    number.decrease = AddRoundButton(row, "Decrease", fromRight(238, 68), kSky, Icon("minus"), true).button;
    number.increase = AddRoundButton(row, "Increase", fromRight(34, 68), kSky, Icon("plus"), true).button;
    number.field = AddTextField(row, "Field", fromRight(136, 112));
    number.field->label->align = Anchor::kCenter;
    return number;
}

/// Between the title and the top right button, where no screen has a control; a tester can drag it elsewhere.
void AddTrigger(DebugOptionsPanel& panel) {
    SceneObject& canvas = AddCanvas("OptionsTrigger", kOptionsTriggerOrder);
    canvas.KeepAcrossLoads();
    const ButtonParts trigger =
        AddRoundButton(AddSafeArea(canvas), "OpenOptions",
                       Place::At(Anchor::kTopRight, {-166, -52}, {68, 68}), kGlass, Icon("bug"));
    trigger.Object().Add<Draggable>();
    // The button starts hidden, so it has to be activated through the panel's reference before a
    // tester can see it.
    trigger.Object().SetActive(false);
    panel.trigger = trigger.button;

    panel.errors = trigger.Object().Add<ErrorNotification>();
    panel.errors->count = AddBadge(trigger.Object(), "Errors", 36, kCoral);
    // AddBadge returns the number's label; its parent is the badge itself, so hiding that removes
    // the number with its background.
    panel.errors->badge = panel.errors->count->Object().Parent();
}

}  // namespace

DebugOptionsPanel& AddDebugOptionsPanel() {
    auto& panel = AddCanvas("DebugOptions", kOptionsOrder).Add<DebugOptionsPanel>();
    panel.options = GameDebugOptions();

    const SheetParts sheet = AddSheet(AddWindowContent(panel), "Debug options");
    panel.closeButton = AddCloseButton(sheet).button;
    panel.blocs = AddPage(sheet.body, "OptionsPage").blocs;
    panel.numberRowTemplate = AddNumberRow;
    // The lambda is needed because AddNote takes a second parameter: its default value applies in
    // a direct call, but not through a function pointer.
    panel.errorRowTemplate = [](SceneObject& parent) -> Label& { return AddNote(parent); };
    AddTrigger(panel);
    return panel;
}

}  // namespace glimmora
