/*
 * Provides the building blocks of the debug screens: sheets, scrolling pages, cards and rows.
 * Vertical stacks set the width of what they hold and take their own height from it, which is why
 * rows and cards are created with a width of 0. Rows with text carry a TextHeight that raises
 * their height when a label wraps. AddPage gives its BlocList the AddBloc function, and each bloc
 * in turn gets functions that build its slot, toggle and button rows on demand.
 */
#include "scenes/debug/debug_kit.h"

#include "engine/ui/layout/layout_groups.h"
#include "scenes/kit/widgets.h"

namespace glimmora::debug_kit {
namespace {

using namespace kit;

constexpr float kHeaderHeight = 116;
constexpr float kSlotText = 25;
/// Room under a page's last card, for the reminders in the corner and for a banner.
constexpr float kFootRoom = kBannerHeight + kMargin;
constexpr Color kButtonColor = Color::Hex(0xBBD9F7);

// Sets its object's height from the tallest label and never goes below `least`. With a padding of
// 10, labels 30 and 60 high give 70.
class TextHeight : public LayoutElement {
public:
    std::vector<Ref<Label>> labels;
    float padding = 0;
    float least = 0;

    void Measure() override {
        float height = least;
        for (const Ref<Label>& label : labels) {
            // An empty label is skipped, so it adds neither a line nor padding, and a row without
            // text falls back to `least`. The height is measured at the label's present width,
            // which decides where the text wraps.
            if (!label->text.empty())
                height = std::max(height, label->PreferredSize(label->Object().Extent().x).y + padding);
        }
        Rect().size.y = height;
    }
};

// Makes the object a vertical column: children are stretched to its width, and its height follows
// theirs.
void Stack(SceneObject& object, float spacing, const Insets& padding) {
    auto& stack = object.Add<StackLayout>(StackLayout::Axis::Vertical, spacing);
    stack.padding = padding;
    stack.stretchChildren = true;
    stack.fitContent = true;
}

/// Gives a value all of its row that the title does not need.
class BesideTitle : public LayoutElement {
public:
    Ref<Label> title;

    // Worked out anew at each arrangement, so the value follows a changed title: one 120 wide puts
    // the value's left edge at 140. A long title therefore narrows the value, which may wrap and
    // make the row taller.
    void Arrange() override { Rect() = Place::Fill({.left = title->PreferredWidth() + kMargin}); }
};

NorvikDebuggerSlotInfo& AddSlotRow(SceneObject& parent) {
    // The height of 10 is just the floor that GrowWithText records below; text makes the row
    // taller.
    SceneObject& row = AddRow(parent, "Slot", 10);
    auto& slot = row.Add<NorvikDebuggerSlotInfo>();
    slot.blocTitle = AddRowText(row, "Title", Place::Fill(), kMutedInk);
    slot.blocInfo = AddRowText(row, "Info", Place::Fill(), kInk, Anchor::kRight);
    slot.blocTitle->fontSize = slot.blocInfo->fontSize = kSlotText;
    slot.blocInfo->Object().Add<BesideTitle>().title = slot.blocTitle;
    GrowWithText(row, {slot.blocTitle, slot.blocInfo}, 10);
    return slot;
}

NorvikDebuggerToggleInfo& AddToggleRow(SceneObject& parent) {
    SceneObject& row = AddRow(parent, "Toggle", kTouchTarget);
    auto& toggle = row.Add<NorvikDebuggerToggleInfo>();
    // The negative offset lifts the line above the row's own top, into the gap of 8 that the card
    // leaves between its rows.
    AddPanel(row, "Rule", Place::TopStrip(-4, 2), kMist);
    // The switch takes 112 at the right, so 130 leaves 18 between it and a wrapped title.
    toggle.blocTitle = AddRowText(row, "Title", Place::Fill({.right = 130}));
    toggle.toggle = AddSwitch(row, "Switch", Place::Pinned(Anchor::kRight, {}, {112, 60}));
    GrowWithText(row, {toggle.blocTitle}, 10);
    return toggle;
}

NorvikDebuggerButtonInfo& AddActionRow(SceneObject& parent) {
    const ButtonParts parts = AddButtonRow(parent, "Button");
    parts.label->sprites = {Icon("clipboard")};
    auto& action = parts.Object().Add<NorvikDebuggerButtonInfo>();
    action.blocTitle = parts.label;
    action.button = parts.button;
    action.buttonImage = parts.face;
    return action;
}

NorvikDebuggerBloc& AddBloc(SceneObject& parent) {
    SceneObject& card = AddStackedCard(parent, "Bloc");
    auto& bloc = card.Add<NorvikDebuggerBloc>();
    bloc.tittle = AddText(card, "Heading", Place::Centered({}, {0, 56}), "", kBodyText);
    bloc.tittle->align = Anchor::kLeft;
    // These are functions, not hidden sample objects: a row comes into being when the bloc calls
    // one with a parent.
    bloc.slotTemplate = AddSlotRow;
    bloc.toggleTemplate = AddToggleRow;
    bloc.buttonTemplate = AddActionRow;
    return bloc;
}

}  // namespace

SheetParts AddSheet(SceneObject& parent, std::string title) {
    // The ground covers the whole parent, including the strips outside the safe area, while the
    // header and body stay inside it.
    AddPanel(parent, "Ground", Place::Fill(), kMist);
    SceneObject& safe = AddSafeArea(parent);
    SceneObject& header = AddPanel(safe, "Header", Place::TopStrip(0, kHeaderHeight), kInk).Object();
    AddPicture(header, "Icon", Place::At(Anchor::kLeft, {60, 0}, {60, 60}), Icon("bug"), kSun);
    AddText(header, "Title", Place::Fill({.left = 108, .right = 120}), std::move(title), kButtonText, kWhite)
        .align = Anchor::kLeft;
    return {header, safe.AddChild("Body", Place::Fill({.top = kHeaderHeight}))};
}

ButtonParts AddCloseButton(const SheetParts& sheet) {
    return AddRoundButton(sheet.header, "Close", Place::At(Anchor::kRight, {-60, 0}, {80, 80}), kSlate,
                          Icon("close"), true);
}

PageParts AddPage(SceneObject& parent, std::string name, float top) {
    ScrollView& scroll = AddScrollView(parent, std::move(name), Place::Fill({.top = top}));
    Stack(*scroll.content, 16, {.left = kMargin, .right = kMargin, .top = kMargin, .bottom = kFootRoom});
    // The root is the scroll view's object, so switching it off hides the whole page; the cards go
    // into its content.
    return {scroll.Object(), {scroll.content, AddBloc}};
}

SceneObject& AddStackedCard(SceneObject& parent, std::string name) {
    SceneObject& card = AddRow(parent, std::move(name), 0);
    card.Add<Image>(kPaper, kCardRadius);
    // The card is created with a height of 0 and gets its real height from the rows stacked in it.
    Stack(card, 8, {.left = 24, .right = 24, .top = 14, .bottom = 20});
    return card;
}

SceneObject& AddRow(SceneObject& parent, std::string name, float height) {
    return parent.AddChild(std::move(name), Place::Centered({}, {0, height}));
}

void GrowWithText(SceneObject& row, std::vector<Ref<Label>> labels, float padding) {
    auto& height = row.Add<TextHeight>();
    height.labels = std::move(labels);
    height.padding = padding;
    // Takes the row's height at this moment as the minimum, so the row must have its intended
    // height before the call; later changes to it are not picked up.
    height.least = row.rect.size.y;
}

Label& AddRowText(SceneObject& row, std::string name, const Place& place, Color color, Vec2 align) {
    Label& label = AddParagraph(row, std::move(name), place, "", kRowText, color);
    label.minFontSize = 0;
    label.align = align;
    return label;
}

Label& AddNote(SceneObject& parent, std::string text) {
    SceneObject& row = AddRow(parent, "Note", 0);
    // The label is a direct child of its row, so a caller that holds the label can reach the row
    // through Parent().
    Label& label = AddRowText(row, "Text", Place::Fill(Insets::Symmetric(4, 0)), kMutedInk);
    label.text = std::move(text);
    label.fontSize = 24;
    GrowWithText(row, {label}, 6);
    return label;
}

ButtonParts AddButtonRow(SceneObject& parent, std::string name, std::string text) {
    return AddButton(parent, std::move(name), Place::Centered({}, {0, 92}),
                     {.color = kButtonColor, .text = std::move(text), .textSize = 30});
}

}  // namespace glimmora::debug_kit
