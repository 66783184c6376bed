#include "scenes/board/board_parts.h"

#include "engine/ui/layout/layout_groups.h"
#include "meta/switches/ab_test_components.h"
#include "puzzle/board/grid_generator.h"
#include "scenes/dialogs/perk_button.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/widgets.h"

namespace glimmora {

using namespace kit;

namespace {

/// A ring with a tinted inside, which shows on bare paper and over a found word alike.
Template<Image&> Marker(std::string name, Color color, float unit) {
    return [=](SceneObject& parent) -> Image& {
        Image& inside = AddPanel(parent, name, {}, color.WithAlpha(0.3f), kRound);
        AddPanel(inside.Object(), "Ring", Place::Fill(), color, kRound).borderWidth = 5 * unit;
        return inside;
    };
}

Template<Label&> Entry(float textSize) {
    return [=](SceneObject& parent) -> Label& {
        Label& label = AddText(parent, "Word", {}, "", textSize);
        label.minFontSize = textSize * 0.4f;
        label.sprites = {Picture("blank")};
        return label;
    };
}

Praise::Colors PraiseColors(Color color) {
    return {.main = kWhite, .shadow = Darker(Darker(color)), .outline = color};
}

}  // namespace

void PrepareBoard(Board& board) {
    board.Object().Add<GridGenerator>();
    board.bloopAC = PopCurve();
    board.bloopZeroAC = {{0, 0, 3}, {0.7f, 1.04f, 0}, {1, 1, 0}};
    board.hiddenWordsCurve = {{0, 0.15f, 0.3f}, {1, 1, 1.4f}};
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
    hand.pivot = {0.35f, 0.94f};
    board.tutorial.view.tutoHand = AddPicture(frame, "Hand", hand, Picture("hand"));
    return frame;
}

void AddTopWord(SceneObject& parent, Board& board, float fromTop, float textSize) {
    Image& pill = AddPanel(parent, "TopWord", Place::At(Anchor::kTop, {0, -fromTop}, {}), kViolet, kRound);
    const Place line = Place::Centered({}, {parent.Extent().x - 110, 60});
    board.topWord.view = {pill, AddText(pill.Object(), "Text", line, "", textSize, kWhite)};
}

void AddPraise(SceneObject& parent, Board& board, const Place& place, float unit) {
    Label& text = AddText(parent.AddChild("Praise", place), "Text", Place::Fill(), "", 76 * unit);
    text.outline.width = 8 * unit;
    text.shadow.offset = {0, -7 * unit};
    board.praise.view = {
        .praiseText = text,
        .praiseCG = text.Object().Add<CanvasGroup>(),
        .colors = {PraiseColors(kGreen), PraiseColors(kSky), PraiseColors(kViolet), PraiseColors(kPink),
                   PraiseColors(kOrange)},
    };
}

SceneObject& AddWordList(SceneObject& parent, Board& board, const Place& place, float textSize) {
    WordList::View& view = board.wordList.view;
    view.wordContainer = parent.AddChild("Words", place);
    view.wordPrefab = Entry(textSize);
    return *view.wordContainer;
}

PerkRow AddPerkRow(SceneObject& parent, Board& board, const Place& place, float side, bool flat) {
    SceneObject& row = parent.AddChild("Perks", place);
    row.Add<StackLayout>(StackLayout::Axis::Horizontal);
    const auto addSlot = [&](std::string name) -> SceneObject& {
        return row.AddChild(std::move(name), Place::Centered({}, {1.5f * side, side}));
    };
    const Place disc = Place::Centered({}, Vec2(side));
    const PerkRow perks{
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
    switches.revealButton = perks.reveal.Object().Parent();
    switches.simplifyButton = perks.simplify.Object().Parent();

    board.idle.view.perksIcons = {perks.hint.Object(), perks.reveal.Object(), perks.simplify.Object()};
    board.idle.view.hintGlass = perks.hint.Object();
    return perks;
}

void AddHintTip(const PerkRow& perks, Board& board, bool above, float unit) {
    // It leans towards the middle of the screen, and pops out of the point that touches the button.
    constexpr float kPointShare = 0.2f;
    const float side = above ? 1 : 0;
    Place place = Place::At({0.5f, side}, {0, (above ? 20 : -20) * unit}, Vec2(400, 76) * unit);
    place.pivot = {kPointShare, 1 - side};
    SceneObject& bubble = AddPanel(*perks.hint.Object().Parent(), "Tip", place, kInk, 22 * unit).Object();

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
    const auto addLine = [&](std::string name, float y, float size, Color color) -> Label& {
        return AddText(overlay, std::move(name), Place::Centered({0, y * unit}, {width, 1.4f * size * unit}),
                       "", size * unit, color);
    };

    FirstLevelTutorial::View& view = board.tutorial.view;
    view.congratsTutorialContainer = shade;
    view.congratsGroup = overlay.Add<CanvasGroup>();
    view.wellDone = addLine("WellDone", 80, 92, kSun);
    view.yourTurn = addLine("YourTurn", -30, 60, kWhite);
    AddPicture(view.wellDone->Object(), "Star", Place::At(Anchor::kTop, {0, 100 * unit}, Vec2(170 * unit)),
               Picture("star_gold"));
}

GiftTexts AddGift(SceneObject& results, SceneObject& canvas, Board& board, const Place& barPlace) {
    SceneObject& row = results.AddChild("GiftProgress", barPlace);
    const ProgressParts bar = AddProgressBar(row, "Bar", Place::Fill({.right = 60}));
    const Place gift = Place::Centered({row.Extent().x / 2 - 50, 0}, {120, 120});
    board.gift.bar.view = {.progressContainer = row, .progressBar = bar.fill};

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
    return {addLine("Title", 300, kTitleText), addLine("Tap", -380, kBodyText)};
}

}  // namespace glimmora
