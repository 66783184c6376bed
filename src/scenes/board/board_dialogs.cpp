/*
 * Builds the dialogs of the standard board and ties them to its components. AddBoardDialogs runs
 * the makers below in turn. Each lays out a dialog on the canvas, subscribes its buttons to a
 * component such as Exits or DesignManager, and leaves the parts that the board must reach later
 * in the board's own fields and views. After that the dialogs are driven by clicks and by the
 * board, and nothing here keeps state. The curves of the board must be set beforehand, and the
 * header's buttons must exist, since they are passed in as openers.
 */
#include "scenes/board/board_dialogs.h"

#include "board/board_settings_manager.h"
#include "board/ending/sliding_panel.h"
#include "board/selection_hold.h"
#include "puzzle/words/language.h"
#include "scenes/board/board_parts.h"
#include "scenes/dialogs/designs_dialog.h"
#include "scenes/dialogs/perk_dialog.h"
#include "scenes/dialogs/pop_dialog.h"
#include "scenes/dialogs/quit_dialog.h"
#include "scenes/dialogs/rate_dialog.h"
#include "scenes/dialogs/settings_dialog.h"
#include "scenes/kit/widgets.h"

namespace glimmora {

using namespace kit;

namespace {

// The perk's enum value is its index in board.shops, so the order of this list decides how the
// dialogs are stacked on the canvas, not which slot they fill. A perk added here needs a slot at
// its value.
void AddPerkShops(SceneObject& canvas, GameManager& board) {
    for (const Perk perk : {Perk::Hint, Perk::Reveal, Perk::Simplify}) {
        const PerkDialogParts dialog = AddPerkDialog(canvas, perk);
        board.shops[static_cast<int>(perk)] = {
            .container = dialog.popup->Object(),
            .card = dialog.card,
            .textCurrentCoins = dialog.currentCoins,
            .rewardedBtn = dialog.rewardedButton,
            .buySoftCurrencyBtn = dialog.buyButton,
            .buyDescr = dialog.description,
        };
        if (perk == Perk::Hint) board.hint_amount_rewardedText = dialog.rewardedAmount;
    }
}

// The opener and the close button share one handler, so BoardSettingsManager has to tell opening
// from closing by itself. It sits on the board's object, not on the dialog's.
void AddSettings(SceneObject& canvas, GameManager& board, Button& opener) {
    const SettingsDialogParts dialog = AddSettingsDialog(canvas);
    dialog.panel.Object().Add<SelectionHold>(board);

    auto& settings = board.Object().Add<BoardSettingsManager>();
    settings.settingsPopup = dialog.panel;
    settings.icons = dialog.icons;
    opener.clicked.Subscribe(settings, &BoardSettingsManager::ToggleSettings);
    dialog.close.clicked.Subscribe(settings, &BoardSettingsManager::ToggleSettings);
    dialog.music.clicked.Subscribe(settings, &BoardSettingsManager::ToggleMusic);
    dialog.sound.clicked.Subscribe(settings, &BoardSettingsManager::ToggleSound);
}

// The notice dot is a child of the opener and not of the dialog, so it can be seen in the header
// while the dialog is closed.
void AddDesigns(SceneObject& canvas, GameManager& board, Button& opener) {
    const DesignsDialogParts dialog = AddDesignsDialog(canvas);
    dialog.title.text = Language::GetDesign(DesignKey::kDesign);
    dialog.manager.gameManager = board;
    dialog.manager.notification = AddNoticeDot(opener.Object(), "Notice").Object();
    opener.clicked.Subscribe(dialog.manager, &DesignManager::OpenDesignPopup);
    board.designManager = dialog.manager;
}

void AddNewDesign(SceneObject& canvas, GameManager& board) {
    // With no close button, Collect is the way out that is added here, so leaving the dialog goes
    // through DesignProgress::CloseNewDesign.
    const DialogParts dialog = AddDialog(canvas, "NewDesign",
                                         {.size = {600, 1040},
                                          .color = kTeal,
                                          .title = Language::Get(TextKey::kCongratulations),
                                          .closable = false});
    // Frame, rays and sparkles share this centre. The rays are 590 wide and the frame 440, so they
    // show for 75 units on either side of it; they are added first and therefore lie behind.
    const Place middle = Place::At(Anchor::kTop, {0, -372}, {440, 660});
    AddPicture(dialog.body, "Rays", Place::At(Anchor::kTop, middle.position, {590, 590}), Picture("rays"),
               kSun.WithAlpha(0.8f));
    SceneObject& frame = AddPanel(dialog.body, "Frame", middle, kSun, 36).Object();
    ParticleEmitter& sparkles = AddSparkles(dialog.body, "Sparkles", middle);
    sparkles.area = {500, 680};
    sparkles.speed = {10, 60};
    sparkles.rate = 8;
    // Made without a text: the label is handed to the board below as collectBgText.
    const ButtonParts collect = AddButton(dialog.body, "Collect", Place::BottomStrip(40, 120, 70), {});
    collect.button.clicked.Subscribe(board.designProgress, &DesignProgress::CloseNewDesign);

    board.texts.collectBgText = collect.label;
    board.designProgress.view.newDesignContainer = AddPopPanel(dialog, 2);
    board.designProgress.view.newDesignPicture =
        AddDesignThumbnail(frame, "Design", Place::Fill(Insets::All(10)), 27);
}

void AddQuit(SceneObject& canvas, GameManager& board) {
    const QuitDialogParts dialog = AddQuitDialog(canvas);
    dialog.panel.Object().Add<SelectionHold>(board);
    dialog.question.text = Language::GetMultiPlayer(MultiplayerKey::kQuitQuestion);
    dialog.cancel.label->text = Language::Get(TextKey::kCancel);
    dialog.confirm.label->text = Language::Get(TextKey::kYes);
    dialog.cancel.button.clicked.Subscribe(board.exits, &Exits::ToggleQuitContainer);
    dialog.confirm.button.clicked.Subscribe(board.exits, &Exits::QuitGame);
    board.exits.view.quitContainer = dialog.panel;
}

void AddLost(SceneObject& canvas, GameManager& board) {
    const DialogParts dialog = AddDialog(canvas, "Lost",
                                         {.size = {560, 770},
                                          .color = kCoral,
                                          .title = Language::GetDailyPuzzle(DailyKey::kTimesUp),
                                          .closable = false});
    // The object is switched off before the SlidingPanel is added further down, so the panel
    // receives its shade, card and curve while inactive.
    dialog.root.SetActive(false);
    AddPicture(dialog.body, "Hourglass", Place::TopStrip(30, 190), Picture("hourglass"));
    AddParagraph(dialog.body, "Message", Place::TopStrip(230, 96, 36),
                 Language::GetDailyPuzzle(DailyKey::kOutOfTime), 38);
    AddButton(dialog.body, "Retry", Place::BottomStrip(170, 124, 56),
              {.text = Language::GetDailyPuzzle(DailyKey::kTryAgain)})
        .button.clicked.Subscribe(board.exits, &Exits::LostRetry);
    // This button spans 40 to 148 units above the bottom edge and Retry begins at 170, which
    // leaves 22 between them. Changing either height means moving the other.
    AddButton(dialog.body, "GiveUp", Place::BottomStrip(40, 108, 56),
              {.color = kSlate, .text = Language::GetDailyPuzzle(DailyKey::kGiveUp), .textSize = 36})
        .button.clicked.Subscribe(board.exits, &Exits::LostMenu);

    auto& panel = dialog.root.Add<SlidingPanel>();
    panel.shade = dialog.shade;
    panel.card = dialog.card;
    // Read from the board at this point, so PrepareBoard must already have filled board.curves.
    panel.smoothEnd = board.curves.smoothEnd;
    board.lostContainer = panel;
}

}  // namespace

// The order of the calls is the stacking order, so a dialog that must cover another has to be
// added after it.
void AddBoardDialogs(SceneObject& canvas, GameManager& board, const DialogOpeners& openers) {
    AddPerkShops(canvas, board);
    AddSettings(canvas, board, openers.settings);
    AddDesigns(canvas, board, openers.designs);
    AddNewDesign(canvas, board);
    // The close button is dereferenced in the next statement, so this dialog must not be made with
    // closable set to false as NewDesign and Lost are.
    const DialogParts quests =
        AddDialog(canvas, "QuestList", {.size = {560, 540}, .title = Language::Get(TextKey::kLevel)});
    AddQuestList(AddPopPanel(quests, 4), quests.body, *quests.close, board);
    AddQuit(canvas, board);
    AddLost(canvas, board);

    RateManager& rating = AddRateDialog(canvas);
    rating.Object().Add<SelectionHold>(board);
    board.coins.view.rateManager = rating;
}

}  // namespace glimmora
