/*
 * Builds the menu's five dialogs and hands their panels, labels and buttons to the controllers
 * that run them. The functions keep nothing themselves: what they make goes into the fields of
 * DailyPuzzleManager, MenuManager or MenuSettings, and the clicks are subscribed to the methods of
 * those same objects. The controllers are taken by reference, so they have to exist before a
 * dialog is added. Texts created empty here are left for the controllers to fill.
 */
#include "scenes/menu/menu_dialogs.h"

#include "meta/menu/difficulty_labels.h"
#include "meta/menu/menu_settings.h"
#include "puzzle/words/language.h"
#include "scenes/dialogs/pop_dialog.h"
#include "scenes/dialogs/quit_dialog.h"
#include "scenes/dialogs/settings_dialog.h"
#include "scenes/menu/menu_parts.h"

namespace glimmora {

using namespace kit;

namespace {

// Side margin shared by the rows of the daily and the free mode dialogs, whose cards are both 600
// wide, so the two lists line up alike.
constexpr float kButtonMargin = 50;

}  // namespace

void AddDailyDialog(SceneObject& canvas, DailyPuzzleManager& daily) {
    const DialogParts dialog =
        AddDialog(canvas, "Daily", {.size = {600, 880}, .color = kCoral, .hasSubtitle = true});
    daily.dailyPuzzleContainer = AddPopPanel(dialog, 4);
    daily.popupRect = dialog.card;
    daily.title = dialog.title;
    daily.subtitle = dialog.subtitle;
    dialog.close->clicked.Subscribe(daily, &DailyPuzzleManager::ClosePopup);

    daily.themeOfTheDay = AddText(dialog.body, "Theme", Place::TopStrip(24, 122, 32), "", kTitleText);
    // A template with two slots: {0} goes on a first line that is smaller and tinted, {1} on the
    // line below at full size.
    daily.themeFormat = "<size=62%><color=#4A6089>{0}</color></size>\n{1}";
    float top = 166;
    for (const Difficulty difficulty : kDailyDifficulties) {
        // The gift icon is required here, because MakeDailyButton places its other marks by the
        // icon's rectangle.
        const ButtonParts button =
            AddButton(dialog.body, DifficultyObjectName(difficulty), Place::TopStrip(top, 126, kButtonMargin),
                      {.color = kGreen, .textSize = 40, .icon = Icon("gift")});
        daily.buttons.emplace_back(MakeDailyButton(button, difficulty, 10));
        // A row is 126 high, so a step of 148 leaves a gap of 22: the first runs from 166 to 292
        // and the next starts at 314.
        top += 148;
    }
    daily.countDownText =
        AddText(dialog.body, "Countdown", Place::BottomStrip(34, 44, 32), "", kSmallText, kMutedInk);
}

void AddFreeModeDialog(SceneObject& canvas, MenuManager& menu) {
    const DialogParts dialog = AddDialog(canvas, "FreeMode", {.size = {600, 850}, .color = kGreen});
    menu.freeModeContainer = AddPopPanel(dialog, 4);
    menu.texts.freeModeTitle = dialog.title;
    menu.texts.freeModeSubtitle =
        AddParagraph(dialog.body, "Subtitle", Place::TopStrip(20, 92, 40), "", 30, kMutedInk);
    dialog.close->clicked.Subscribe(menu, &MenuManager::ToggleFreeModeContainer);

    float top = 130;
    for (const Difficulty difficulty : kDifficulties) {
        const ButtonLook look{
            .color = DifficultyColor(difficulty),
            .text = Language::GetDifficultyName(difficulty) + " " + GridSizeText(difficulty)};
        // The handler takes the difficulty by value, since the loop variable is gone by the time
        // of a click.
        AddButton(dialog.body, DifficultyObjectName(difficulty), Place::TopStrip(top, 120, kButtonMargin),
                  look)
            .button.clicked.Subscribe(menu, [&menu, difficulty] { menu.StartFreeModeGame(difficulty); });
        // Rows of 120 with gaps of 20. With four difficulties the tops are 130, 270, 410 and 550,
        // and the last row ends at 670; a further one needs a taller card.
        top += 140;
    }
}

void AddBuyThemeDialog(SceneObject& canvas, MenuManager& menu) {
    const DialogParts dialog = AddDialog(canvas, "BuyTheme", {.size = {580, 750}, .color = kViolet});
    menu.themeBuyContainer = AddPopPanel(dialog, 3);
    dialog.close->clicked.Subscribe(menu, &MenuManager::CloseThemeBuyContainer);

    // The dialog's own title doubles as the name label of the theme on offer, so it gets no text
    // here.
    const BuyThemePopup& offer = AddThemeOffer(dialog.body, dialog.title, 230);

    // Both pages use these two places, so the text and the button stay put whichever page is
    // shown. The answer reaches from 40 to 160 above the bottom and the message starts at 176.
    const Place message = Place::BottomStrip(176, 122, 40);
    const Place answer = Place::BottomStrip(40, 120, 80);
    SceneObject& enough = *offer.enoughContainer;
    menu.texts.purchaseQuestionTxt = AddParagraph(enough, "Question", message, "", 36);
    const ButtonParts buy = AddButton(enough, "Buy", answer, {});
    Localize(*buy.label, {"Menu", "buy"});
    buy.button.clicked.Subscribe(menu, &MenuManager::BuyTheme);

    SceneObject& notEnough = *offer.notEnoughContainer;
    menu.texts.notEnoughTxt = AddParagraph(notEnough, "Message", message, "", 36);
    const ButtonParts dismiss = AddButton(notEnough, "Dismiss", answer, {.color = kSky});
    menu.texts.closeTxt = dismiss.label;
    dismiss.button.clicked.Subscribe(menu, &MenuManager::CloseThemeBuyContainer);
}

void AddMenuSettingsDialog(SceneObject& canvas, MenuManager& menu, Button& entry) {
    // Stays empty when no privacy host is set, and the dialog is then asked for without the extra
    // button.
    std::optional<ButtonLook> privacy;
    if (!MenuSettings::PrivacyHost().empty())
        privacy = {.color = kSky, .textSize = 36, .icon = Icon("shield")};
    const SettingsDialogParts dialog = AddSettingsDialog(canvas, privacy);
    menu.texts.settingsBtn = dialog.title;

    // The component sits on the menu's object and not on the panel it opens and closes, so it does
    // not depend on the panel being active.
    auto& settings = menu.Object().Add<MenuSettings>();
    settings.settingsContainer = dialog.panel;
    settings.icons = dialog.icons;
    entry.clicked.Subscribe(settings, &MenuSettings::ToggleSettings);
    dialog.close.clicked.Subscribe(settings, &MenuSettings::ToggleSettings);
    dialog.music.clicked.Subscribe(settings, &MenuSettings::ToggleMusic);
    dialog.sound.clicked.Subscribe(settings, &MenuSettings::ToggleSound);
    // The extra button is optional, so it must be tested before it is named, labelled and wired.
    // Anything that every settings dialog needs belongs above this line.
    if (!dialog.extra) return;
    dialog.extra->Object().name = "Privacy";
    Localize(*dialog.extra->label, {"Menu", "privacy"});
    dialog.extra->button.clicked.Subscribe(settings, &MenuSettings::OpenPrivacy);
}

void AddMenuQuitDialog(SceneObject& canvas, MenuManager& menu) {
    const QuitDialogParts dialog = AddQuitDialog(canvas);
    menu.quitContainer = dialog.panel;
    menu.texts.quitQuestion = dialog.question;
    menu.texts.quitCancel = dialog.cancel.label;
    menu.texts.quitConfirm = dialog.confirm.label;
    // Cancel calls a toggle, not a close: it shuts the panel because the panel is open whenever
    // the button can be clicked.
    dialog.cancel.button.clicked.Subscribe(menu, &MenuManager::ToggleQuitContainer);
    dialog.confirm.button.clicked.Subscribe(menu, &MenuManager::QuitApplication);
}

}  // namespace glimmora
