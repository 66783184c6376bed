/*
 * Builds the win screen as a tree of scene objects and hands the pieces that change to parts of
 * the GameManager: results, design progress, texts and coins. AddResultsPanel makes the shade and
 * backdrop first, then adds the coins row, title, praise, design bar, buttons, design button area
 * and gift to that panel. Several captions are created with empty text, since their content
 * belongs to the board. Clicks go straight to the board's results and exits, so the panel itself
 * keeps no state. The coin counter hangs on the canvas, not on the panel.
 */
#include "scenes/board/results_panel.h"

#include "puzzle/words/language.h"
#include "scenes/board/board_parts.h"
#include "scenes/dialogs/designs_dialog.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/widgets.h"

namespace glimmora {

using namespace kit;

namespace {

constexpr float kButtonWidth = 480;
constexpr Vec2 kCounterSize{200, 80};

void AddCoinsWon(SceneObject& panel, GameManager& board) {
    SceneObject& row = panel.AddChild("CoinsWon", Place::Centered({0, 220}, {520, 160}));
    AddPicture(row, "Rays", Place::Centered({}, {580, 580}), Picture("rays"), kWhite.WithAlpha(0.22f));
    SceneObject& glimmers = row.AddChild("Glimmers");
    AddPicture(glimmers, "Glimmer", Place::Centered({-176, 80}, {44, 44}), Picture("sparkle"), kSun);
    AddPicture(glimmers, "Glimmer", Place::Centered({190, -76}, {34, 34}), Picture("sparkle"), kSun);
    // One parent holds both sparkles, so a single entry covers the pair, while the rays and the
    // coin stay out of the list.
    board.designProgress.view.objectsToDeactivateWinScreen = {glimmers};

    Results::View& view = board.results.view;
    view.coinsWonRow = row;
    view.wonCoinGO = AddPicture(row, "Coin", Place::Centered({-96, 0}, {144, 144}), Picture("coin")).Object();
    // Left alignment keeps the amount next to the coin however many digits it has. In the 520 wide
    // row the coin ends 24 left of the centre and this box begins 8 left of it, which leaves a gap
    // of 16.
    view.coinsWonText = AddCaption(row, "Amount", Place::Pinned(Anchor::kRight, {}, {268, 120}), "", 88);
    view.coinsWonText->align = Anchor::kLeft;
}

void AddDesignBar(SceneObject& panel, GameManager& board, const Place& place) {
    SceneObject& row = panel.AddChild("DesignProgress", place);
    // The track stops 70 short of the row's right edge and the card there is 108 wide, so the card
    // covers the last 38 units of the track.
    const Place track = Place::Fill({.right = 70});
    StepBar::View& view = board.designProgress.bar.view;
    view.progressContainer = row;
    // Both glow panels start with zero alpha, so nothing shows until their colour is changed. The
    // outline must stay last in the list, because the next statement reaches it through back().
    view.blinkProgressBar = {AddPanel(row, "Glow", track, kSun.WithAlpha(0), kRound),
                             AddPanel(row, "GlowEdge", track, kSun.WithAlpha(0), kRound)};
    view.blinkProgressBar.back()->borderWidth = 4;
    view.progressBar = AddProgressBar(row, "Bar", track).fill;
    view.progressText = AddCaption(row, "Count", Place::At(Anchor::kBottom, {-46, -36}, {200, 48}), "", 34);

    SceneObject& card =
        AddPanel(row, "Card", Place::Pinned(Anchor::kRight, {}, {108, 140}), kWhite, 20).Object();
    // The inset of 6 on each side leaves 96 by 128 of the 108 by 140 card for the thumbnail, with
    // a white rim around it.
    board.designProgress.view.progressBarNextUnlock =
        AddDesignThumbnail(card, "Design", Place::Fill(Insets::All(6)), 15);
}

void AddButtons(SceneObject& panel, GameManager& board) {
    const ButtonParts reward = AddButton(panel, "Reward", Place::Centered({0, -230}, {kButtonWidth, 134}),
                                         {.color = kViolet, .textSize = 50, .icon = Icon("video")});
    AddPicture(reward.content, "Coin", Place::Centered({-30, 0}, {60, 60}), Picture("coin"));
    // Replaces the placement that AddButton gave the label, to make room for the coin added above.
    // The text is aligned left so that it starts beside the coin.
    reward.label->Rect() = Place::Pinned(Anchor::kRight, {-24, 0}, {204, 80});
    reward.label->align = Anchor::kLeft;
    reward.button.clicked.Subscribe(board.results, &Results::PlayRewarded);
    board.results.view.rewardBtn = reward.Object();
    board.results.view.rewardAdCoinTexts = {reward.label};

    const ButtonParts next =
        AddButton(panel, "Next", Place::Centered({0, -404}, {kButtonWidth, 148}), {.textSize = 54});
    next.button.clicked.Subscribe(board.exits, &Exits::NextBtn);
    board.results.view.nextBtn = next.Object();
    board.texts.nextTxt = next.label;
}

/// Opaque, and just large enough to cover the back button when a hidden word brings it out.
void AddCounter(SceneObject& canvas, GameManager& board) {
    const CoinPillParts pill = AddCoinPill(AddSafeArea(canvas), "CoinCounter",
                                           Place::Pinned(Anchor::kTopLeft, {20, -18}, kCounterSize));
    pill.root.Get<Image>()->color = kInk;
    pill.amount.fontSize = 38;
    CoinFlight::View& view = board.coins.view;
    view.coinContainer = pill.root;
    view.coinCount = pill.amount;
    // A factory rather than a stored object: each call makes a new 96 by 96 coin at the centre of
    // the parent it is given. It captures nothing, so it does not depend on the references used
    // here.
    view.coinPrefab = [](SceneObject& parent) -> SceneObject& {
        return AddPicture(parent, "WonCoin", Place::Centered({}, {96, 96}), Picture("coin")).Object();
    };
}

}  // namespace

void AddResultsPanel(SceneObject& canvas, GameManager& board) {
    SceneObject& panel = AddShade(canvas, "Results", kShade.WithAlpha(0.45f)).Object();
    board.results.view.winScreen = panel;
    board.plainResultsBG = AddBackdrop(panel, Backdrop("dusk")).Object();

    AddCoinsWon(panel, board);
    // A daily puzzle's title has two lines, and stands 100 above the anchor after a new best time.
    const Place title = Place::At({0.5f, 0.77f}, {0, 60}, {std::min(panel.Extent().x - 48, 700.0f), 200});
    // The title's width leaves 24 on either side of a narrow panel and stops growing at 700: a
    // panel 720 wide gives 672, one 1080 wide gives 700.
    board.texts.completedTxt = AddCaption(panel, "Title", title, "", 80);
    // The texts part gets the label, to write to it, and the results part gets the object that
    // carries the same label.
    board.results.view.winTitle = board.texts.completedTxt->Object();
    board.results.view.youDidBetterThanText =
        AddCaption(panel, "Praise", Place::Centered({0, 352}, {520, 56}), Language::GetPraise(1), kBodyText)
            .Object();
    // Shared by the design bar and the gift, so both start from the same place. The width is
    // worked out once from the panel's present extent: 600 gives 536, and from 654 up it is 590.
    const Place bar = Place::Centered({0, 6}, {std::min(panel.Extent().x - 64, 590.0f), 50});
    AddDesignBar(panel, board, bar);
    AddButtons(panel, board);
    // Shifted so that the button, which the board moves well left of its corner, lands in the screen's.
    board.designButtonArea =
        AddSafeArea(panel).AddChild("DesignButtonArea", Place::Fill({.right = -164, .top = 12}));

    const GiftTexts gift = AddGift(panel, canvas, board, bar);
    board.texts.congratsTxt = gift.congratulations;
    board.texts.tapTxt = gift.tapToContinue;
    // Added to the canvas after the panel, so that the counter lies over the shade and the
    // results.
    AddCounter(canvas, board);
}

}  // namespace glimmora
