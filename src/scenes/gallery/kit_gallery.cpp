/*
 * Lays out sample widgets on a page, with a dialog over it that starts closed. BuildKitGallery
 * makes the canvas and the page, AddRoundSamples adds the round buttons, and AddSampleDialog
 * returns the dialog's root for the OPEN button to activate. The sample texts are fixed, and apart
 * from opening and closing the dialog no click is handled here.
 */
#include "scenes/gallery/kit_gallery.h"

#include "engine/ui/layout/layout_groups.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/widgets.h"

namespace glimmora {
namespace {

using namespace kit;

// Eight rows of 76 with gaps of 12 need 692 units. The insets leave at most 606 of the dialog's
// 880, so the list has something to scroll.
void AddSamples(SceneObject& body) {
    const ScrollView& list =
        AddScrollView(body, "List", Place::Fill({.left = 32, .right = 32, .top = 24, .bottom = 250}));
    auto& rows = list.content->Add<StackLayout>(StackLayout::Axis::Vertical, 12.0f);
    // The rows are created with a width of 0 and get their real one from this stretching.
    rows.stretchChildren = true;
    rows.fitContent = true;
    // Accented Latin, Cyrillic, Japanese, Korean and rich-text tags are mixed on purpose: a font
    // without some of the glyphs shows here.
    for (const char* sample :
         {"Find every word", "Найди все слова", "コトバをさがそう", "낱말을 찾아요", "Příliš žluťoučký kůň",
          "<color=#E0503F>Rich</color> <size=24>text</size>", "Größe, çığ, niño", "The last row"}) {
        Image& row = AddPanel(*list.content, "Row", Place::Centered({}, {0, 76}), kMist, 20);
        AddText(row.Object(), "Sample", Place::Fill(), sample, kBodyText);
    }
}

SceneObject& AddSampleDialog(SceneObject& canvas) {
    const DialogParts dialog = AddDialog(
        canvas, "Dialog", {.size = {600, 880}, .color = kCoral, .title = "DIALOG", .hasSubtitle = true});
    dialog.subtitle->text = "A list, a field and a switch";
    AddSamples(dialog.body);
    // Counted from the bottom, the locked button covers 28 to 136 and the field 156 to 228, which
    // stays below the list's inset of 250.
    AddTextField(dialog.body, "Field", Place::Pinned(Anchor::kBottomLeft, {32, 156}, {390, 72}))
        .SetText("Type here");
    AddSwitch(dialog.body, "Switch", Place::Pinned(Anchor::kBottomRight, {-32, 160}, {120, 64})).SetOn(true);
    AddButton(dialog.body, "Locked", Place::BottomStrip(28, 108, 32),
              {.color = kGreen, .text = "LOCKED", .icon = Icon("lock")})
        .button.SetInteractable(false);

    // Captures the root object itself, since the local `dialog` is gone by the time of a click.
    dialog.close->clicked.Subscribe(dialog.root, [&root = dialog.root] { root.SetActive(false); });
    PopOnShow(dialog);
    dialog.root.SetActive(false);
    return dialog.root;
}

void AddRoundSamples(SceneObject& page) {
    // Centres 200 apart leave 80 units between buttons 120 wide.
    const auto at = [](float x) { return Place::Centered({x, -400}, {120, 120}); };
    AddNoticeDot(AddRoundButton(page, "Dotted", at(-200), kCoral, Icon("calendar")).Object(), "Dot");
    AddBadge(AddRoundButton(page, "Counted", at(0), kOrange, Icon("hint")).Object(), "Badge").text = "6";
    AddRoundButton(page, "Flat", at(200), kTeal, Icon("design"), true);
    AddCaption(page, "Caption", Place::Centered({0, -500}, {500, 48}), "Round buttons", kSmallText);
}

}  // namespace

void BuildKitGallery() {
    SceneObject& canvas = AddCanvas("KitGallery");
    AddBackdrop(canvas);
    SceneObject& page = AddSafeArea(canvas);
    AddCoinPill(page, "Coins").amount.text = "300";
    AddRoundButton(page, "Glass", Place::Pinned(Anchor::kTopRight, {-24, -22}, {88, 88}), kGlass,
                   Icon("settings"));
    AddLogo(page, {0, 410});

    const ButtonParts open = AddButton(page, "Open", Place::Centered({0, 130}, {560, 178}),
                                       {.text = "OPEN", .textSize = 68, .hasSubtitle = true});
    open.subtitle->text = "The main action";
    const ButtonParts second = AddButton(page, "Second", Place::Centered({0, -62}, {560, 132}),
                                         {.color = kViolet, .text = "SECOND", .icon = Icon("themes")});
    // The bar lies inside the second button, along its bottom edge, and is filled to 35 percent.
    AddProgressBar(second.content, "Progress", Place::BottomStrip(14, 12, 140)).fill.fillAmount = 0.35f;
    AddButton(page, "Third", Place::Centered({0, -222}, {560, 132}),
              {.color = kGreen, .text = "THIRD", .icon = Icon("infinite")});
    AddRoundSamples(page);

    // Added after the page, so that the dialog covers it.
    SceneObject& dialog = AddSampleDialog(canvas);
    open.button.clicked.Subscribe(dialog, [&dialog] { dialog.SetActive(true); });
}

}  // namespace glimmora
