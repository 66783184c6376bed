/*
 * Makes the pieces from which a board scene is put together and connects each to the board. A
 * maker adds objects under the parent it is given, then fills the view of the matching board
 * component, so the component can later drive objects it did not create. Things needed in numbers,
 * such as letters, bars, markers and word entries, are left in the views as functions that build
 * one under a given parent. Clicks go straight to the Perks, Exits and Gift components.
 * PrepareBoard comes before whatever reads the curves, and AddHintTip needs the row that
 * AddPerkRow returns.
 */
#include "scenes/board/board_parts.h"

#include "board/selection_hold.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_groups.h"
#include "meta/switches/ab_test_components.h"
#include "puzzle/board/grid_generator.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/language.h"
#include "scenes/dialogs/perk_button.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/widgets.h"

namespace glimmora {

using namespace kit;

namespace {

/// A ring with a tinted inside, which shows on bare paper and over a found word alike.
Template<Image&> Marker(std::string name, Color color, float unit) {
    // Captures by value, because the function is kept in a view and run after Marker has returned;
    // references to the name or colour would dangle by then.
    return [=](SceneObject& parent) -> Image& {
        Image& inside = AddPanel(parent, name, {}, color.WithAlpha(0.3f), kRound);
        AddPanel(inside.Object(), "Ring", Place::Fill(), color, kRound).borderWidth = 5 * unit;
        return inside;
    };
}

// The minimum size lets a long word shrink to 40 percent: an entry of size 40 can go down to 16.
Template<Label&> Entry(float textSize) {
    return [=](SceneObject& parent) -> Label& {
        Label& label = AddText(parent, "Word", {}, "", textSize);
        label.minFontSize = textSize * 0.4f;
        label.sprites = {Picture("blank")};
        return label;
    };
}

/// Makes a group transparent for as long as its own object is shown.
class Eclipse : public Component {
public:
    // Changes the alpha alone and leaves the group's object active, so its components keep running
    // while it can't be seen.
    explicit Eclipse(CanvasGroup& group) : _group(group) {}

private:
    void OnEnable() override { _group->alpha = 0; }
    void OnDisable() override {
        // The group can be gone before this object is disabled, for instance while a scene is
        // taken down, so the reference is tested before it is written through.
        if (_group) _group->alpha = 1;
    }

    Ref<CanvasGroup> _group;
};

// The outline is one step darker than the ribbon and the shadow two, so white letters stay legible
// on a light ribbon too.
Praise::Colors PraiseColors(Color color) {
    return {.main = kWhite, .shadow = Darker(Darker(color)), .outline = Darker(color), .ribbon = color};
}

}  // namespace

void PrepareBoard(Board& board) {
    board.Object().Add<GridGenerator>();
    board.bloopAC = PopCurve();
    // The keys read as time, value and slope. This curve overshoots to 1.04 at 0.7 of its time and
    // then settles at exactly 1.
    board.bloopZeroAC = {{0, 0, 3}, {0.7f, 1.04f, 0}, {1, 1, 0}};
    board.hiddenWordsCurve = {{0, 0.15f, 0.3f}, {1, 1, 1.4f}};
    // The shake, zoom and bounce curves end at 0, so what they displace comes back to rest, while
    // smoothEnd finishes at 1. The bounce peaks at 1, 1 and then 0.5, touching 0 between the
    // peaks. A changed last key would leave the animated object off its place.
    board.curves = {
        .smoothEnd = {{0, 0, 2.6f}, {1, 1, 0}},
        .smoothStartEnd = SmoothCurve(),
        .shakeAC = {{0, 0, 6}, {0.25f, 1, 0}, {0.75f, -1, 0}, {1, 0, 6}},
        .zoomInzoomOut = {{0, 0, 3}, {0.25f, 0.4f, 0}, {0.7f, 0, 0}},
        .bounceAC = {{0, 0, 12},
                     {0.15f, 1, 0},
                     {0.3f, 0, 0},
                     {0.45f, 1, 0},
                     {0.6f, 0, 0},
                     {0.72f, 0.5f, 0},
                     {0.84f, 0, 0}},
    };
}

// The paper, the letters and the selected layer are added in this order, which puts the paper at
// the back and the selection in front. Bars exist in both upper layers.
SceneObject& AddLetterGrid(SceneObject& parent, Board& board, const Place& place, float unit) {
    SceneObject& frame = parent.AddChild("Grid", place);
    Image& paper = AddPanel(frame, "Paper", Place::Fill(), Color::Bytes(245, 255, 255, 220), 28 * unit);
    SceneObject& letters = frame.AddChild("Letters");
    SceneObject& selected = frame.AddChild("Selected");
    board.grid.view = {
        .frame = frame,
        .pictureLayer = paper.Object(),
        .letterLayer = letters,
        .dynamicLayer = selected,
        .letterPrefab = [](SceneObject& layer) -> Label& { return AddText(layer, "Letter", {}, "", 32); },
        .letterScale = unit,
    };
    // The containers for bars and markers join the letter layer before letterPrefab has made a
    // letter, so they come first among its children and lie behind the letters. Creating them
    // later would cover the text.
    board.bars.view = {
        .highLightContainer = letters.AddChild("Bars"),
        .markerContainer = letters.AddChild("Markers"),
        .highLightContainerDynamic = selected.AddChild("Bars"),
        .highLightPrefab = [](SceneObject& bars) -> Image& {
            return AddPanel(bars, "Bar", {}, kWhite, kRound);
        },
        .hightLightColors = {kCoral, kSky, kGreen, kViolet, kOrange, kPink, kTeal},
        .hintPrefab = Marker("HintMarker", Color::Hex(0xFFB000), unit),
        .revealPrefab = Marker("RevealMarker", Color::Hex(0xA283FF), unit),
    };

    Place hand = Place::At(Anchor::kTopLeft, {}, Vec2(128, 160) * unit);
    // Positions given to the hand apply to this point rather than to its centre. At a unit of 1 it
    // lies 44.8 from the left edge and 9.6 below the top of the 128 by 160 picture.
    hand.pivot = {0.35f, 0.94f};
    board.tutorial.view.tutoHand = AddPicture(frame, "Hand", hand, Picture("hand"));
    return frame;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the templates moved into the views.

void YieldToCounter(SceneObject& titles, SceneObject& counter, float unit) {
    constexpr float kNarrowestWithRoom = 780;
    // Measured once, when the scene is built, so the titles must already stand under a canvas and
    // StaticData::mode must be set. At a unit of 1, a canvas 779 wide makes the titles yield and
    // one of 780 does not.
    const bool hasRoom = titles.GetInParents<Canvas>()->Object().Extent().x >= kNarrowestWithRoom * unit;
    if (hasRoom || StaticData::mode == Mode::Daily) return;
    // A group for each counter, since two can be out at once.
    counter.Add<Eclipse>(titles.Add<CanvasGroup>());
}

void AddTopWord(SceneObject& parent, Board& board, float fromTop, float textSize) {
    Image& pill = AddPanel(parent, "TopWord", Place::At(Anchor::kTop, {0, -fromTop}, {}), kViolet, kRound);
    // The line takes its width from the parent, 110 units less, because the pill is made without a
    // size and could not give one.
    const Place line = Place::Centered({}, {parent.Extent().x - 110, 60});
    board.topWord.view = {pill, AddText(pill.Object(), "Text", line, "", textSize, kWhite)};
}

// The ribbon fills an outer object that holds the place, so an animation can move or scale the
// ribbon without disturbing the layout. The view gets the ribbon, not the outer object.
void AddPraise(SceneObject& parent, Board& board, const Place& place, float unit) {
    Image& ribbon = AddPanel(parent.AddChild("Praise", place), "Ribbon", Place::Fill(), kWhite, kRound);
    SceneObject& object = ribbon.Object();
    AddPanel(object, "Edge", Place::Fill(), kSun, kRound).borderWidth = 4 * unit;
    for (const Vec2 end : {Anchor::kLeft, Anchor::kRight}) {
        // The sign turns the offset inwards at both ends. A star 48 wide, centred 46 from the end,
        // reaches 70 units in, and the text begins at 84, so the two stay 14 apart.
        const Place star = Place::At(end, {(end == Anchor::kLeft ? 46 : -46) * unit, 0}, Vec2(48 * unit));
        AddPicture(object, "Star", star, Picture("star_gold"));
    }
    Label& text = AddText(object, "Text", Place::Fill(Insets::Symmetric(84 * unit, 0)), "", 56 * unit);
    text.minFontSize = 18 * unit;
    text.outline.width = 4 * unit;
    text.shadow.offset = {0, -3 * unit};
    board.praise.view = {
        .praiseText = text,
        .ribbon = ribbon,
        .praiseCG = object.Add<CanvasGroup>(),
        .colors = {PraiseColors(kGreen), PraiseColors(kSky), PraiseColors(kViolet), PraiseColors(kPink),
                   PraiseColors(kOrange)},
    };
}

// Sets two fields instead of assigning a whole new view as other makers do. AddWordPills fills the
// shadow fields of the same view before it calls this, and a full assignment would wipe them.
SceneObject& AddWordList(SceneObject& parent, Board& board, const Place& place, float textSize) {
    WordList::View& view = board.wordList.view;
    view.wordContainer = parent.AddChild("Words", place);
    view.wordPrefab = Entry(textSize);
    return *view.wordContainer;
}

PerkRow AddPerkRow(SceneObject& parent, Board& board, const Place& place, float side, bool flat) {
    SceneObject& row = parent.AddChild("Perks", place);
    row.Add<StackLayout>(StackLayout::Axis::Horizontal);
    // A slot is half as wide again as its disc: a side of 84 gives 126, which leaves 42 units of
    // space beside the button.
    const auto addSlot = [&](std::string name) -> SceneObject& {
        return row.AddChild(std::move(name), Place::Centered({}, {1.5f * side, side}));
    };
    const Place disc = Place::Centered({}, Vec2(side));
    // Members in a braced list are initialised from left to right, so this is also the order in
    // which the slots join the row and appear on the screen.
    PerkRow perks{
        row,
        AddPerkButton(addSlot("Hint"), Perk::Hint, disc, flat),
        AddPerkButton(addSlot("Reveal"), Perk::Reveal, disc, flat),
        AddPerkButton(addSlot("Simplify"), Perk::Simplify, disc, flat),
        AddRoundButton(addSlot("Rotate"), "RotateButton", disc, kTeal, Icon("rotate"), flat),
    };
    perks.hint.button.clicked.Subscribe(board.perks, &Perks::ShowHint);
    perks.reveal.button.clicked.Subscribe(board.perks, &Perks::ShowReveal);
    perks.simplify.button.clicked.Subscribe(board.perks, &Perks::ShowSimplify);
    perks.rotate.button.clicked.Subscribe(board.perks, &Perks::RotateGrid);

    auto& switches = row.Add<GameABTest>();
    // The switches get the slots, not the buttons. Hiding just a button would leave its empty slot
    // in the row and a gap between the others.
    switches.revealButton = perks.reveal.Object().Parent();
    switches.simplifyButton = perks.simplify.Object().Parent();

    // Rotate is left out here: the idle component is given the three perks alone.
    board.idle.view.perksIcons = {perks.hint.Object(), perks.reveal.Object(), perks.simplify.Object()};
    board.idle.view.hintGlass = perks.hint.Object();
    return perks;
}

void AddHintTip(const PerkRow& perks, Board& board, bool above, float unit) {
    // It leans towards the middle of the screen, and pops out of the point that touches the button.
    constexpr float kPointShare = 0.2f;
    // Here 1 is the top edge. Above the button, the bubble hangs by its lower edge from a point 20
    // units over the slot; below, by its upper edge from a point 20 units under it.
    const float side = above ? 1 : 0;
    Place place = Place::At({0.5f, side}, {0, (above ? 20 : -20) * unit}, Vec2(400, 76) * unit);
    // At a unit of 1, a fifth of the 400 lies to the left of the slot's middle and the rest to the
    // right: 80 against 320. Hint is the leftmost button, so the long side runs towards the middle
    // of the screen.
    place.pivot = {kPointShare, 1 - side};
    SceneObject& bubble = AddPanel(*perks.hint.Object().Parent(), "Tip", place, kInk, 22 * unit).Object();

    // A square of 24 centred on the bubble's edge and turned by 45 degrees sticks out about 17
    // units, which nearly bridges the gap of 20 to the slot.
    Place point = Place::At(place.pivot, {}, Vec2(24 * unit));
    point.rotation = 45;
    AddPanel(bubble, "Point", point, kInk, 4 * unit);
    board.idle.view.noCoinsForHintMsg = bubble;
    board.idle.view.notEnoughTxt =
        AddParagraph(bubble, "Text", Place::Fill(Insets::Symmetric(16 * unit, 4)), "", 26 * unit, kWhite);
}

void AddCongratulations(SceneObject& canvas, Board& board, float unit) {
    Image& shade = AddShade(canvas, "Congratulations");
    SceneObject& overlay = shade.Object();
    const float width = canvas.Extent().x - 60 * unit;
    // Callers pass positions and sizes for the standard canvas, and the scaling happens in here;
    // scaling them beforehand would apply the unit twice. A line is 1.4 times as high as its text,
    // so size 92 gets about 129.
    const auto addLine = [&](std::string name, float y, float size, Color color) -> Label& {
        return AddText(overlay, std::move(name), Place::Centered({0, y * unit}, {width, 1.4f * size * unit}),
                       "", size * unit, color);
    };

    FirstLevelTutorial::View& view = board.tutorial.view;
    view.congratsTutorialContainer = shade;
    view.congratsGroup = overlay.Add<CanvasGroup>();
    view.wellDone = addLine("WellDone", 80, 92, kSun);
    view.yourTurn = addLine("YourTurn", -30, 60, kWhite);
    // The star is a child of the first line, so it follows when that line is moved or scaled.
    AddPicture(view.wellDone->Object(), "Star", Place::At(Anchor::kTop, {0, 100 * unit}, Vec2(170 * unit)),
               Picture("star_gold"));
}

// The rows are written once, while the scene is built, and keep the player's level of that moment.
// A player on level 12 sees 12 to 16.
void AddQuestList(Panel& dialog, SceneObject& body, Button& close, Board& board, float unit) {
    constexpr int kLevelsListed = 5;
    for (int row = 0; row < kLevelsListed; ++row) {
        const int level = StaticData::playerData.level + row;
        const std::string category = StaticFunction::QuestModeCategory(level);
        std::string text = std::to_string(level);
        // A level whose category is empty shows its number alone.
        if (!category.empty()) text += " · " + Language::GetTheme(category);
        // Rows are 72 apart and 64 high, so the fifth spans 312 to 376 units from the top of the
        // body. Listing more levels needs a body with room for them.
        const Place line = Place::TopStrip((24 + 72 * static_cast<float>(row)) * unit, 64 * unit, 48 * unit);
        AddText(body, "Level", line, std::move(text), kBodyText * unit).align = Anchor::kLeft;
    }
    dialog.Object().Add<SelectionHold>(board);
    close.clicked.Subscribe(board.exits, &Exits::CloseQuestList);
    board.exits.view.questList = dialog;
}

GiftTexts AddGift(SceneObject& results, SceneObject& canvas, Board& board, const Place& barPlace) {
    SceneObject& row = results.AddChild("GiftProgress", barPlace);
    const ProgressParts bar = AddProgressBar(row, "Bar", Place::Fill({.right = 60}));
    // The box is centred 50 units inside the row's right end. In a row 640 wide it covers 210 to
    // 330 from the middle, overlapping the bar, which stops at 260, and standing 10 beyond the
    // row.
    const Place gift = Place::Centered({row.Extent().x / 2 - 50, 0}, {120, 120});
    board.gift.bar.view = {.progressContainer = row, .progressBar = bar.fill};

    // The panel is clear but fills the canvas and carries the button, so a tap anywhere on it
    // closes the gift.
    Image& shade = AddPanel(canvas, "Gift", Place::Fill(), kClear);
    shade.Object().Add<Button>().clicked.Subscribe(board.gift, &Gift::CloseGiftContainer);
    SceneObject& texts = shade.Object().AddChild("Texts");
    const auto addLine = [&](std::string name, float y, float size) -> Label& {
        return AddCaption(texts, std::move(name), Place::Centered({0, y}, {540, 1.4f * size}), "", size);
    };
    board.gift.view = {
        .giftRect = AddPicture(row, "GiftBox", gift, Picture("gift_box")).Object(),
        .giftShakerContainer = shade,
        .giftGroup = texts.Add<CanvasGroup>(),
        .giftAmountText = addLine("Amount", -260, kHeroText),
    };
    // These two lines go back without a text for the caller to fill. They sit in the same group as
    // the amount, so they fade together with it.
    return {addLine("Title", 300, kTitleText), addLine("Tap", -380, kBodyText)};
}

}  // namespace glimmora
