/*
 * Builds the scene of the standard board: a manager object with the GameManager, and a canvas with
 * the play area, the results and the dialogs. The makers fill the board's views as they go, and
 * later steps read them back, so the order of the calls carries both the stacking and the
 * dependencies. PrepareBoard comes first for its curves, and the header is built before the
 * dialogs because its buttons open them. The titles and the tutorial are connected last, when the
 * parts they refer to exist.
 */
#include "scenes/board/board_scene.h"

#include "engine/scene/scenes.h"
#include "meta/animation/cross_fader.h"
#include "meta/menu/banner_request.h"
#include "meta/menu/show_on_game_mode.h"
#include "scenes/board/board_dialogs.h"
#include "scenes/board/board_parts.h"
#include "scenes/board/results_panel.h"
#include "scenes/tutorial/board_targets.h"

namespace glimmora {

using namespace kit;

namespace {

constexpr Vec2 kCornerButton{80, 80};
/// From the side and from the top.
constexpr Vec2 kCornerInset{20, 18};

// Slots count inwards from the right edge, one touch target apart. Slot 0 stands at the corner
// inset.
ButtonParts AddRightButton(SceneObject& header, std::string name, std::string_view icon, float slot = 0) {
    const Place place =
        Place::Pinned(Anchor::kTopRight, -kCornerInset - Vec2(slot * kTouchTarget, 0), kCornerButton);
    return AddRoundButton(header, std::move(name), place, kGlass, Icon(icon));
}

DialogOpeners AddHeader(SceneObject& parent, GameManager& board) {
    SceneObject& header = parent.AddChild("Header", Place::TopStrip(0, 106));
    const Place corner = Place::Pinned(Anchor::kTopLeft, kCornerInset * Vec2(1, -1), kCornerButton);
    AddRoundButton(header, "Back", corner, kGlass, Icon("back"))
        .button.clicked.Subscribe(board.exits, &Exits::BackBtn);
    // Settings and designs both take slot 0 and so lie in the same spot. Both objects go into the
    // header's view, which lets the board switch between them.
    const ButtonParts settings = AddRightButton(header, "SettingsButton", "settings");
    const ButtonParts designs = AddRightButton(header, "DesignButton", "design");
    const ButtonParts themes = AddRightButton(header, "ThemesButton", "themes", 1);
    themes.Object().Add<ShowOnGameMode>().modes = {Mode::Theme};
    themes.button.clicked.Subscribe(board.exits, &Exits::ThreeDotsBtn);

    // Beside the themes button, a narrow screen has no room to keep the titles in the middle.
    const float right = StaticData::mode == Mode::Theme ? 204 : 112;
    // On a wide header both insets are equal and the titles stay centred. In theme mode, a header
    // 640 wide insets 112 on the left and 204 on the right, which leaves 324 units for the text
    // instead of 232.
    const float left = header.Extent().x < 700 ? 112 : right;
    // The titles have a parent of their own so that YieldToCounter can blank them without touching
    // the clock or the buttons.
    SceneObject& titles = header.AddChild("Titles");
    board.header = {
        .topTitle = AddCaption(titles, "Title", Place::Fill({left, right, 14, 4}), "", kButtonText),
        .subTopTitle = AddCaption(titles, "Subtitle", Place::Fill({left, right, 66, 2}), "", kSmallText),
        .dailyTimer =
            AddPicture(header, "Clock", Place::At(Anchor::kTop, {-80, -58}, {48, 48}), Icon("clock")),
        .settingsBtn = settings.Object(),
        .changeThemeBtn = designs.Object(),
    };
    return {settings.button, designs.button};
}

/// Each word stands on a pill: paper while it is sought, sun-yellow while it is hidden, faint once found.
void AddWordPills(SceneObject& parent, GameManager& board) {
    // The container for the pills is added before the words, which keeps the pills behind the
    // text.
    WordList::View& view = board.wordList.view;
    view.wordShadowContainer = parent.AddChild("WordShadows");
    view.wordShadowPrefab = [](SceneObject& shadows) -> Image& {
        return AddPanel(shadows, "Shadow", {}, kPaper, kRound);
    };
    view.shadowColor = kPaper.WithAlpha(0.94f);
    view.hiddenShadowColor = Color::Hex(0xFFDE85);
    view.foundShadowColor = kPaper.WithAlpha(0.8f);
    AddWordList(parent, board, {}, kSmallText);
}

}  // namespace

void BuildBoardScene() {
    SceneObject& manager = Scenes::Create("GameManager");
    auto& board = manager.Add<GameManager>();
    manager.Add<BannerRequest>(BannerRequest::Trace::Attempts);
    PrepareBoard(board);

    SceneObject& canvas = AddCanvas("Board");
    board.blueBG = AddBackdrop(canvas).Object();
    board.landscapeBG = AddBackdrop(canvas, {});

    SceneObject& play = canvas.AddChild("Play");
    // The fader gets the play area and not the canvas, so the backdrops, results and dialogs are
    // outside of what it fades.
    manager.Add<CrossFader>().fader = {play};
    SceneObject& grid = AddLetterGrid(play, board, Place::Centered({0, 30}, {}));
    AddWordPills(play, board);
    AddTopWord(play, board, 242, 38);
    SceneObject& top = AddSafeArea(play);
    const DialogOpeners openers = AddHeader(top, board);
    const PerkRow perks = AddPerkRow(top, board, Place::TopStrip(112, 92), 84);
    AddHintTip(perks, board, false);
    board.hidePerks = perks.root;
    board.perks.view = {perks.hint.button, perks.reveal.button, perks.simplify.button};
    // Clear of the letters, which a player on a streak is still reading.
    AddPraise(top, board, Place::At(Anchor::kTop, {0, -172}, {520, 100}));

    AddCongratulations(canvas, board);
    AddResultsPanel(canvas, board);
    AddBoardDialogs(canvas, board, openers);
    // Waits for the dialogs, because the shop containers dereferenced below are filled in by
    // AddBoardDialogs. Each counter adds its own group to the titles' object.
    SceneObject& titles = *board.header.topTitle->Object().Parent();
    YieldToCounter(titles, *board.coins.view.coinContainer);
    for (const PerkShop& shop : board.shops) YieldToCounter(titles, *shop.container);
    AttachTutorial({canvas, grid, *board.wordList.view.wordContainer, perks.hint.Object(),
                    perks.rotate.Object(), perks.reveal.Object(), perks.simplify.Object()});
}

}  // namespace glimmora
