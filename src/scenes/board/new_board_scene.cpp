/*
 * Builds the board scene of the new layout, with GameManagerNewDA in charge. The grid, perks,
 * praise and quest list come from the shared board makers and are scaled by kUnit, while the
 * popups, header and results come from the flat kit in its own units. Each step stores its parts
 * in the board's views for later steps to read: the coin counter must exist before the perk shops,
 * which show its amount. The order of the calls is also the stacking order, with one exception,
 * the counter, which is lifted above the shops after they are made.
 */
#include "scenes/board/new_board_scene.h"

#include "board/board_settings_manager.h"
#include "board/game_manager_new_da.h"
#include "board/selection_hold.h"
#include "engine/scene/scenes.h"
#include "meta/animation/cross_fader.h"
#include "meta/menu/banner_request.h"
#include "meta/menu/show_on_game_mode.h"
#include "puzzle/words/language.h"
#include "scenes/board/board_parts.h"
#include "scenes/dialogs/coin_counter.h"
#include "scenes/new_layout/board_header.h"
#include "scenes/new_layout/common_popups.h"
#include "scenes/new_layout/designs_popup.h"
#include "scenes/new_layout/perk_popups.h"
#include "scenes/new_layout/results_screen.h"
#include "scenes/tutorial/board_targets.h"

namespace glimmora {
namespace {

using kit::Place;

// The shared makers take sizes meant for the standard canvas, and this ratio of the canvas heights
// converts them. Sizes written for the flat kit are already in this canvas's units and must not be
// multiplied by it.
constexpr float kUnit = flat::kCanvasHeight / kit::kCanvasHeight;
constexpr float kCornerSide = 104;
/// From the side and from the top.
constexpr Vec2 kCornerInset{28, 42};

Button& AddCornerButton(SceneObject& parent, std::string name, std::string_view icon, Vec2 corner,
                        float slot = 0) {
    // Slots are 120 apart, a button of 104 and a gap of 16. On the right, slot 1 gives -(28 + 120)
    // = -148. A corner other than kTopLeft counts as a right one.
    const float inwards =
        (kCornerInset.x + slot * (kCornerSide + 16)) * (corner == Anchor::kTopLeft ? 1 : -1);
    const Place place = Place::Pinned(corner, {inwards, -kCornerInset.y}, Vec2(kCornerSide));
    return flat::AddRoundButton(parent, std::move(name), place, kit::Icon(icon)).button;
}

struct TopRow {
    SceneObject& header;
    Button& settings;
};

TopRow AddTopRow(SceneObject& parent, Board& board) {
    AddCornerButton(parent, "Back", "back", Anchor::kTopLeft).clicked.Subscribe(board.exits, &Exits::BackBtn);
    Button& themes = AddCornerButton(parent, "ThemesButton", "themes", Anchor::kTopRight, 1);
    themes.Object().Add<ShowOnGameMode>().modes = {Mode::Theme};
    themes.clicked.Subscribe(board.exits, &Exits::ThreeDotsBtn);

    // The margin has to clear the buttons on the right. Two of them end 28 + 104 + 16 + 104 = 252
    // units in, so theme mode takes 266; otherwise one ends at 132 and 150 is enough. Both sides
    // use the same margin, which keeps the header centred.
    const float margin = StaticData::mode == Mode::Theme ? 266 : 150;
    // The cap holds on wide screens: 1080 units less two margins of 150 would give 780, but the
    // header stays at 500. At 900 in theme mode it gets 368.
    const float width = std::min(parent.Extent().x - 2 * margin, 500.0f);
    return {flat::AddBoardHeader(parent, Place::Pinned(Anchor::kTop, {0, -32}, {width, 124})).Object(),
            AddCornerButton(parent, "SettingsButton", "settings", Anchor::kTopRight)};
}

/// From the top: the list, the top word, the grid, and the perks within the thumb's reach.
void AddPlayArea(SceneObject& canvas, SceneObject& play, Board& board) {
    SceneObject& list = AddWordList(play, board, Place::Pinned(Anchor::kTop, {0, -194}, {0, 210}), 40);
    // The card joins the list before an entry does, so it lies behind the words. The negative
    // inset makes it reach 14 units beyond the list at top and bottom.
    flat::AddCard(list, "Card", Place::Fill(Insets::Symmetric(0, -14)), 40);
    board.wordList.view.wordFoundColor = Color::Hex(0x8492A8);

    SceneObject& grid =
        AddLetterGrid(play, board, Place::Centered({0, -76}, {0, kNewLayoutGridHeight}), kUnit);
    // Reads the view that AddLetterGrid has just filled, so it must come after that call. The edge
    // copies the paper's corner radius to follow its outline.
    Image& paper = *board.grid.view.pictureLayer->Get<Image>();
    kit::AddPanel(paper.Object(), "Edge", Place::Fill(), kit::kPaperLip, paper.cornerRadius).borderWidth = 3;
    AddTopWord(play, board, 467, 44);

    const PerkRow perks = AddPerkRow(play, board, Place::BottomStrip(190, 132), 124, true);
    // The perks are near the bottom edge here, so the tip goes above the button, where the
    // standard board puts it below.
    AddHintTip(perks, board, true, kUnit);
    AttachTutorial({canvas, grid, list, perks.hint.Object(), perks.rotate.Object(), perks.reveal.Object(),
                    perks.simplify.Object()});
}

// The screen is made once and shared: the board gets it whole as winScreen, and its parts again
// through the views of Results and DesignProgress. Renaming or replacing a part has to be followed
// up in each of them.
void AddResults(SceneObject& canvas, GameManagerNewDA& board) {
    const flat::ResultsParts parts = flat::AddResultsScreen(canvas);
    WinScreen& screen = parts.screen;
    board.winScreen = screen;
    board.rewardButton = parts.reward.button;
    board.results.view = {
        .winScreen = screen.Object(),
        .winTitle = screen.header,
        .coinsWonRow = screen.reward,
        .coinsWonText = parts.coinsWon,
        .wonCoinGO = parts.coin.Object(),
        .rewardBtn = parts.reward.Object(),
        .rewardAdCoinTexts = {parts.reward.label},
        .nextBtn = parts.next.Object(),
        .youDidBetterThanText = screen.praise,
    };
    parts.reward.button.clicked.Subscribe(board.results, &Results::PlayRewarded);
    parts.next.button.clicked.Subscribe(board.exits, &Exits::NextBtn);

    // The screen's own bar serves as the board's too, so that it starts afresh once a design is collected.
    board.designProgress.bar.view = {.progressContainer = screen.progressContainer,
                                     .progressBar = screen.progressBar,
                                     .progressText = screen.progressText,
                                     .countSeparator = "/"};
    const flat::NewDesignParts newDesign = flat::AddNewDesignPopup(canvas);
    // The picture for the next unlock is the icon on the results screen itself, so nextDesign must
    // be set by the time this runs.
    board.designProgress.view = {.progressBarNextUnlock = screen.nextDesign->bgIcon,
                                 .newDesignContainer = newDesign.popup};
    newDesign.collect.clicked.Subscribe(board.designProgress, &DesignProgress::CloseNewDesign);

    // The progress row belongs to the results screen, but the overlay goes on the canvas, where it
    // is added after the new design popup and so covers it.
    const GiftTexts gift = AddGift(screen.Object(), canvas, board, Place::Centered({0, 380}, {640, 60}));
    gift.congratulations.text = Language::Get(TextKey::kCongratulations);
    gift.tapToContinue.text = Language::Get(TextKey::kTapToContinue);
}

/// Just large enough to cover the back button when a hidden word brings it out.
SceneObject& AddCounter(SceneObject& canvas, GameManagerNewDA& board) {
    // The layer is returned, not the pill, because its place among the canvas's children is what
    // decides whether the counter is drawn over a popup.
    SceneObject& layer = kit::AddSafeArea(canvas);
    const Place corner = Place::Pinned(Anchor::kTopLeft, kCornerInset * Vec2(1, -1), {272, kCornerSide});
    const kit::CoinPillParts pill = flat::AddCoinPill(layer, "CoinCounter", corner);
    board.coinCounter = AddCoinCounter(pill);
    board.coins.view.coinContainer = pill.root;
    board.coins.view.coinCount = pill.amount;
    // Taken from the counter made above, so coinCounter has to be assigned first.
    board.coins.view.coinPrefab = board.coinCounter->wonCoinGO;
    return layer;
}

// Needs AddCounter to have run: the hint shop borrows the counter's text for the current coins,
// and the other two popups are given the counter's object.
void AddPerkShops(SceneObject& canvas, GameManagerNewDA& board) {
    const flat::HintPopupParts hint = flat::AddHintPopup(canvas);
    SceneObject& popup = hint.popup.Object();
    popup.Add<SelectionHold>(board);
    hint.buy.clicked.Subscribe(board, &GameManagerNewDA::BuyHint);
    hint.watch.clicked.Subscribe(board, &GameManagerNewDA::WatchHintRewarded);
    hint.close.clicked.Subscribe(board, &GameManagerNewDA::CloseBuyMoreHints);

    const PerkOfferView& offer = popup.Get<BuyHintPopup>()->view;
    // Takes the first label, so the offer must come with at least one.
    board.hint_amount_rewardedText = offer.amountRewardedLabels.front();
    // Picks the first image found under the popup, so the shade has to stay ahead of the card
    // there.
    board.hintShopShade = popup.GetInChildren<Image>();
    board.hintShop = {
        .container = popup,
        .card = hint.card,
        .textCurrentCoins = board.coins.view.coinCount,
        .rewardedBtn = hint.watch.Object(),
        .buySoftCurrencyBtn = hint.buy,
        .buyDescr = hint.description,
        // The offers stand side by side, so one size serves.
        .fullSize = hint.card.rect.size,
        .shortSize = hint.card.rect.size,
    };

    SceneObject& counter = *board.coins.view.coinContainer;
    // Kept in the order Hint, Reveal, Simplify, the same in which the standard board makes its
    // shops.
    board.buyContainers = {hint.popup, flat::AddPerkPopup(canvas, Perk::Reveal, counter),
                           flat::AddPerkPopup(canvas, Perk::Simplify, counter)};
}

void AddSettings(SceneObject& canvas, GameManagerNewDA& board, Button& opener) {
    const flat::ButtonLook designs{
        .color = kit::kTeal, .text = {"Menu", "design"}, .icon = kit::Icon("design")};
    const flat::SettingsPopupParts parts = flat::AddSettingsPopup(canvas, designs);
    parts.popup.Object().Add<SelectionHold>(board);
    parts.sound.valueChanged.Subscribe(board, &GameManagerNewDA::SetSoundEnabled);
    parts.music.valueChanged.Subscribe(board, &GameManagerNewDA::SetMusicEnabled);

    auto& settings = board.Object().Add<BoardSettingsManager>();
    settings.settingsPopup = parts.popup.popup;
    // The designs button toggles the settings as well. It stands in the settings popup, so a click
    // on it closes that popup, and its second handler, subscribed below, opens the designs.
    for (Button* button : {&opener, parts.popup.close.Get(), parts.extra.Get()}) {
        button->clicked.Subscribe(settings, &BoardSettingsManager::ToggleSettings);
    }

    DesignManager& manager = flat::AddDesignsPopup(canvas);
    manager.gameManager = board;
    // The dot sits on the designs button inside the settings popup, so it comes into view once the
    // settings are open.
    manager.notification = kit::AddNoticeDot(parts.extra->Object(), "Notice").Object();
    // Gives the button the name that its counterpart in the standard header has.
    parts.extra->Object().name = "DesignButton";
    parts.extra->clicked.Subscribe(manager, &DesignManager::OpenDesignPopup);
}

// The question popups come with a neutral first and second answer. This gives one its name and its
// action together, using the same names for Retry and GiveUp as the standard board.
void Answer(const kit::ButtonParts& answer, std::string name, Exits& exits, void (Exits::*exit)()) {
    answer.Object().name = std::move(name);
    answer.button.clicked.Subscribe(exits, exit);
}

// For quitting, the first answer merely toggles the popup away and the second leaves the game.
// After a loss, the first tries again and the second goes to the menu, so swapping the two texts
// without the handlers would reverse what a player chooses.
void AddQuestions(SceneObject& canvas, Board& board) {
    const auto quit = flat::AddQuestionPopup(canvas, "Quit",
                                             {.title = {"NewLayout", "quit"},
                                              .text = {"NewLayout", "quit_question"},
                                              .first = {"Menu", "cancel"},
                                              .second = {"Menu", "yes"}});
    quit.popup.Object().Add<SelectionHold>(board);
    Answer(quit.first, "Cancel", board.exits, &Exits::ToggleQuitContainer);
    Answer(quit.second, "Confirm", board.exits, &Exits::QuitGame);
    board.exits.view.quitContainer = quit.popup.popup;

    const auto lost = flat::AddQuestionPopup(canvas, "Lost",
                                             {.title = {"NewLayout", "times_up"},
                                              .picture = kit::Picture("hourglass"),
                                              .text = {"NewLayout", "out_of_time"},
                                              .first = {"NewLayout", "try_again"},
                                              .second = {"NewLayout", "give_up"}});
    Answer(lost.first, "Retry", board.exits, &Exits::LostRetry);
    Answer(lost.second, "GiveUp", board.exits, &Exits::LostMenu);
    board.lostContainer = lost.popup.popup;

    // Added last, so the rating popup lies in front of the others.
    board.coins.view.rateManager = flat::AddRatePopup(canvas);
}

}  // namespace

void BuildNewBoardScene() {
    SceneObject& manager = Scenes::Create("GameManager");
    auto& board = manager.Add<GameManagerNewDA>();
    manager.Add<BannerRequest>();
    // Comes ahead of the makers so that they find the board's curves set.
    PrepareBoard(board);

    SceneObject& canvas = flat::AddCanvas("Board");
    board.blueBG = kit::AddBackdrop(canvas, flat::DayBackdrop());
    SceneObject& play = canvas.AddChild("Play");
    manager.Add<CrossFader>().fader = {play};
    const TopRow top = AddTopRow(kit::AddSafeArea(play), board);
    AddPlayArea(canvas, play, board);
    // Between the corner buttons, and clear of the words and letters.
    const Vec2 ribbon{std::min(canvas.Extent().x - 2 * (kCornerInset.x + kCornerSide + 8), 660.0f), 124};
    SceneObject& praise = kit::AddSafeArea(play);
    // The corner buttons take 2 * (28 + 104 + 8) = 280 units of the width. A canvas 900 wide
    // leaves a ribbon of 620, and from 940 on it stays at 660.
    AddPraise(praise, board, Place::At(Anchor::kTop, {0, -146}, ribbon), kUnit);

    AddCongratulations(canvas, board, kUnit);
    AddResults(canvas, board);
    SceneObject& counter = AddCounter(canvas, board);
    // The praise has to yield too. The counter reaches 28 + 272 = 300 units from the left, while
    // on a canvas 900 wide the ribbon already begins at 140.
    for (SceneObject* text : {&top.header, &praise})
        YieldToCounter(*text, *board.coins.view.coinContainer, kUnit);
    AddPerkShops(canvas, board);
    // Lifts the counter above the results and the perk shops, so the coins stay visible while a
    // player buys. What is added from here on lies over it, so moving this line down would put the
    // counter on top of the settings and questions as well.
    counter.BringToFront();
    AddSettings(canvas, board, top.settings);
    const flat::PopupParts quests =
        flat::AddPopup(canvas, "QuestList", {.size = {flat::kContentWidth, 720}, .title = {"Menu", "level"}});
    // The close button is dereferenced, so the popup has to be one that comes with it.
    AddQuestList(quests.popup, quests.body, *quests.close, board, kUnit);
    AddQuestions(canvas, board);
}

}  // namespace glimmora
