/*
 * Builds the screen shown after a win and the popup for a newly won design. The results are a
 * column of rows over a veil, with the headline added last, and each row is stored in the
 * `WinScreen` that runs it. Values such as the coins, count and time are left empty for that
 * component. The buttons aren't wired here; they are returned for the caller, along with the coin
 * and its amount.
 */
#include "scenes/new_layout/results_screen.h"

#include "engine/animation/tweens.h"
#include "engine/ui/layout/layout_groups.h"
#include "puzzle/state/static_data.h"
#include "scenes/dialogs/design_catalogue.h"
#include "scenes/dialogs/designs_dialog.h"
#include "scenes/kit/dialog.h"

namespace glimmora::flat {
namespace {

constexpr float kRowWidth = 640;

/// Draws a pale veil over whichever design is behind, so that ink can be read on it.
class Veil : public Component {
    // Starts from clear each time, so the fade plays again whenever the screen is shown. It needs
    // an `Image` on the same object, which `AddShade` supplies.
    void OnEnable() override {
        Image& image = *Object().Get<Image>();
        image.color.a = 0;
        Tweens::Fade(image, 0.88f, 0.6f);
    }
};

SceneObject& AddRow(SceneObject& column, std::string name, float height) {
    return column.AddChild(std::move(name), Place::Centered({}, {kRowWidth, height}));
}

DesignView& AddDesignCard(SceneObject& parent, const Place& place, float radius) {
    SceneObject& card = AddCard(parent, "Design", place, radius).Object();
    // The inner radius is reduced by the frame's width, which keeps both curves parallel. A radius
    // of 48 gives a frame of 16 and a picture radius of 32.
    const float frame = radius / 3;
    auto& view = card.Add<DesignView>();
    view.bgIcon = AddDesignThumbnail(card, "Picture", Place::Fill(Insets::All(frame)), radius - frame);
    return view;
}

void AddHeadline(SceneObject& root, WinScreen& screen) {
    SceneObject& header = root.AddChild("Headline", Place::Centered({0, 560}, {root.Extent().x, 190}));
    SceneObject& band =
        kit::AddPanel(header, "Band", Place::Centered({}, {kContentWidth, 170}), kit::kSky, kit::kRound)
            .Object();
    AddText(band, "Title", Place::Fill(Insets::Symmetric(64, 16)), {"NewLayout", "completed"}, kHeroText,
            kWhite);
    screen.header = header;

    SceneObject& praise = header.AddChild("Praise", Place::Centered({0, 160}, {}));
    // The middle star comes last, so it lies in front. It is larger, 156 against 112, and 26 units
    // higher, while the outer two lean by 16 in opposite directions.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        Place star = Place::Centered({side * 138, side == 0 ? 20 : -6}, Vec2(side == 0 ? 156 : 112));
        star.rotation = -16 * side;
        kit::AddPicture(praise, "Star", star, kit::Picture("star_gold"));
    }
    screen.praise = praise;
}

void AddDesignProgress(SceneObject& column, WinScreen& screen) {
    SceneObject& row = AddRow(column, "DesignProgress", 210);
    screen.progressContainer = row;
    screen.progressBar = kit::AddProgressBar(row, "Bar", Place::Pinned(Anchor::kLeft, {0, 10}, {520, 60}),
                                             kit::kGreen, kit::kPaperLip)
                             .fill;
    screen.progressText =
        AddText(row, "Count", Place::Pinned(Anchor::kLeft, {0, -58}, {500, 60}), {}, kBodyText);
    // The card starts at 640 - 150 = 490 and the bar ends at 520, so the card covers the bar's
    // last 30 units. That is why it is added after the bar.
    screen.nextDesign = AddDesignCard(row, Place::Pinned(Anchor::kRight, {}, {150, 200}), 28);
    screen.designSettings = NewLayoutDesigns();
}

void AddBestTime(SceneObject& column, WinScreen& screen) {
    SceneObject& card = AddCard(column, "BestTime", Place::Centered({}, {kRowWidth, 210})).Object();
    kit::AddPicture(card, "Trophy", Place::At(Anchor::kLeft, {104, 0}, {120, 120}), kit::Icon("trophy"),
                    kit::kOrange);
    AddText(card, "Title", Place::Pinned(Anchor::kTopRight, {-32, -24}, {420, 56}),
            {"NewLayout", "new_best_time"}, kSmallText, kit::kMutedInk);
    screen.newBestTime =
        AddText(card, "Time", Place::Pinned(Anchor::kBottomRight, {-32, 18}, {420, 116}), {}, kHeroText);
    // The whole card is handed over, so the row can be treated as one apart from the time in it.
    screen.timeContainer = card;
}

// The mode is read once, while the screen is built, so it has to be set before then; a later
// change doesn't reach the button. Quest has its own entry, daily gets "continue" and other modes
// get "next".
LocalizedString NextText() {
    if (StaticData::mode == Mode::Quest) return {"Menu", "level"};
    return {"NewLayout", StaticData::mode == Mode::Daily ? "continue" : "next"};
}

}  // namespace

ResultsParts AddResultsScreen(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Results");
    // Switched off before the veil is added, so its fade belongs to the moment the screen is
    // shown, not to the build.
    root.SetActive(false);
    kit::AddShade(root, "Veil", Color::Hex(0xDFF3FF)).Object().Add<Veil>();
    auto& screen = root.Add<WinScreen>();

    SceneObject& column = root.AddChild("Rows", Place::Centered({0, -150}, {kRowWidth, 1160}));
    // The stack places its rows in the order they are added, so the order of the calls below is
    // the order on the screen.
    column.Add<StackLayout>(StackLayout::Axis::Vertical, 52.0f);
    SceneObject& won = AddRow(column, "CoinsWon", 300);
    // At 860 units the rays reach 280 above and below their 300-unit row. They are the row's first
    // child to stay behind the coin, and the headline is added after the column to stay in front
    // of them.
    kit::AddPicture(won, "Rays", Place::Centered({}, {860, 860}), kit::Picture("rays"),
                    kit::kSun.WithAlpha(0.4f));
    Image& coin = kit::AddPicture(won, "Coin", Place::Centered({-140, 0}, {200, 200}), kit::Picture("coin"));
    Label& amount = AddText(won, "Amount", Place::Centered({140, 0}, {320, 170}), {}, 132);
    amount.align = Anchor::kLeft;
    screen.reward = won;
    screen.coinRewardTexts = {amount};
    AddDesignProgress(column, screen);
    AddBestTime(column, screen);

    const Place buttonPlace = Place::Centered({}, {kRowWidth, 164});
    const kit::ButtonParts reward =
        AddButton(column, "Reward", buttonPlace,
                  {.color = kit::kViolet, .textSize = kTitleText, .icon = kit::Icon("video")});
    kit::AddPicture(reward.content, "Coin", Place::Centered({-56, 0}, {84, 84}), kit::Picture("coin"));
    // The label moves right to make room for the coin: the coin ends 14 units left of the middle
    // and the label starts at the middle.
    reward.label->Rect() = Place::Centered({130, 0}, {260, 100});
    reward.label->align = Anchor::kLeft;
    screen.rewardButton = reward.Object();
    const kit::ButtonParts next =
        AddButton(column, "Next", buttonPlace, {.text = NextText(), .textSize = kTitleText});
    screen.nextButtons = {next.Object()};
    AddHeadline(root, screen);
    return {screen, coin, amount, reward, next};
}

// There is no close button, so collecting is the one way out that the popup offers.
NewDesignParts AddNewDesignPopup(SceneObject& parent) {
    const PopupParts popup = AddPopup(parent, "NewDesign",
                                      {.size = {kContentWidth, 1080},
                                       .color = kit::kTeal,
                                       .title = {"NewLayout", "new_design"},
                                       .closable = false});
    // Rays and card share this centre, 340 units below the body's top. The card ends at 640, and
    // the button starts at 912 - 204 = 708.
    const Place middle = Place::At(Anchor::kTop, {0, -340}, {740, 740});
    kit::AddPicture(popup.body, "Rays", middle, kit::Picture("rays"), kit::kSun);
    auto& presenter = popup.Object().Add<CollectDesignPopup>();
    presenter.settings = NewLayoutDesigns();
    presenter.view = AddDesignCard(popup.body, Place::At(Anchor::kTop, middle.position, {420, 600}), 48);
    return {popup.popup, AddButton(popup.body, "Collect", Place::BottomStrip(56, kButtonHeight, 110),
                                   {.text = {"Wheel", "collect"}})
                             .button};
}

}  // namespace glimmora::flat
