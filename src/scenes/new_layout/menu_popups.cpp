/*
 * Builds the menu's popups and connects each to the controller that runs it. The pattern is the
 * same throughout: make the popup, store it in the controller's container field, then subscribe
 * its buttons to the controller's methods. Labels that change at run time are made empty and
 * stored in the controller too. Popup and controller thus know each other, and a new popup needs
 * both halves. The settings and quit popups take their layout from the common popups and add just
 * the wiring.
 */
#include "scenes/new_layout/menu_popups.h"

#include "meta/menu/launch_infinite_game.h"
#include "meta/menu/menu_settings.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/new_layout/common_popups.h"

namespace glimmora::flat {
namespace {

constexpr float kMargin = 56;

}  // namespace

void AddDailyPopup(SceneObject& canvas, DailyPuzzleManager& daily) {
    const PopupParts popup =
        AddPopup(canvas, "Daily",
                 {.size = {kContentWidth, 1200}, .color = kit::kCoral, .title = {"Menu", "daily_title"}});
    daily.dailyPuzzleContainer = popup.popup;
    popup.close->clicked.Subscribe(daily, &DailyPuzzleManager::ClosePopup);
    SceneObject& body = popup.body;

    AddText(body, "Invitation", Place::TopStrip(4, 56, 40), {"Menu", "daily_invitation"}, kSmallText,
            kit::Darker(kit::kCoral));
    AddText(body, "Caption", Place::TopStrip(92, 52, 40), {"Menu", "theme_of_the_day"}, kSmallText,
            kit::kMutedInk);
    daily.themeOfTheDay = AddText(body, "Theme", Place::TopStrip(142, 92, 40), {}, kTitleText);

    // The body is 1200 - 168 = 1032 high and has room for three rows: they start at 264, 452 and
    // 640, the last ending at 800, and the caption below starts at 858. A fourth would end at 988
    // and run into it.
    float top = 264;
    for (const Difficulty difficulty : kDailyDifficulties) {
        const kit::ButtonParts button =
            AddButton(body, DifficultyObjectName(difficulty), Place::TopStrip(top, 160, kMargin),
                      {.color = kit::kGreen, .textSize = 52, .icon = kit::Icon("gift")});
        // Entries are added in the order of `kDailyDifficulties`, so an index means the same in
        // both lists.
        daily.buttons.emplace_back(MakeDailyButton(button, difficulty, 21));
        top += 188;
    }

    AddText(body, "Caption", Place::BottomStrip(122, 52, 40), {"Menu", "new_puzzles_in"}, kSmallText,
            kit::kMutedInk);
    daily.countDownText = AddText(body, "Countdown", Place::BottomStrip(48, 74, 40), {}, kButtonText);
    // The words stand in captions of their own above each value, so the formats hold nothing but
    // the placeholder.
    daily.themeFormat = daily.countDownFormat = "{1}";
}

void AddFreeModePopup(SceneObject& canvas, MenuManager& menu) {
    const PopupParts popup =
        AddPopup(canvas, "FreeMode",
                 {.size = {kContentWidth, 1090}, .color = kit::kGreen, .title = {"Menu", "infinite"}});
    menu.freeModeContainer = popup.popup;
    // The menu's card for this mode calls the same toggle, so one method both opens and closes the
    // popup.
    popup.close->clicked.Subscribe(menu, &MenuManager::ToggleFreeModeContainer);
    AddParagraph(popup.body, "Subtitle", Place::TopStrip(4, 116, 40), {"Menu", "no_pressure"}, kSmallText,
                 kit::kMutedInk);

    // Four rows fit: they start at 140, 328, 516 and 704, and the last ends at 868 in a body 922
    // high. A fifth would end at 1056, past the card.
    float top = 140;
    for (const Difficulty difficulty : kDifficulties) {
        const kit::ButtonParts button =
            AddButton(popup.body, DifficultyObjectName(difficulty), Place::TopStrip(top, 164, kMargin),
                      {.color = DifficultyColor(difficulty), .textSize = 52, .hasSubtitle = true});
        // Each button carries its own launcher with its own difficulty, so the click needs no
        // argument. `hasSubtitle` is required above, as the launcher's grid label is the button's
        // subtitle.
        auto& launch = button.Object().Add<LaunchInfiniteGame>();
        launch.difficulty = difficulty;
        launch.difficultyLabel = button.label;
        launch.gridLabel = button.subtitle;
        button.button.clicked.Subscribe(launch, &LaunchInfiniteGame::ButtonClicked);
        top += 188;
    }
}

void AddBuyThemePopup(SceneObject& canvas, MenuManager& menu) {
    // No title is given here; the empty title label is passed to `AddThemeOffer` instead.
    const PopupParts popup = AddPopup(canvas, "BuyTheme", {.size = {720, 980}, .color = kit::kViolet});
    menu.themeBuyContainer = popup.popup;
    popup.close->clicked.Subscribe(menu, &MenuManager::CloseThemeBuyContainer);

    const BuyThemePopup& offer = AddThemeOffer(popup.body, popup.title, 310);
    // Both outcomes use these two places, so only one of the containers may show at a time. The
    // answer fills 56 to 204 units from the bottom and the message starts 20 above it.
    const Place message = Place::BottomStrip(224, 160, kMargin);
    const Place answer = Place::BottomStrip(kMargin, kButtonHeight, 100);
    AddParagraph(*offer.enoughContainer, "Question", message, {"Menu", "purchase_question"});
    AddButton(*offer.enoughContainer, "Buy", answer, {.text = {"Menu", "buy"}})
        .button.clicked.Subscribe(menu, &MenuManager::BuyTheme);
    AddParagraph(*offer.notEnoughContainer, "Message", message, {"Menu", "not_enough_coins"});
    // Dismissing calls the same method as the close button, so both ways out leave the menu in the
    // same state.
    AddButton(*offer.notEnoughContainer, "Dismiss", answer, {.color = kit::kMist, .text = {"Menu", "close"}})
        .button.clicked.Subscribe(menu, &MenuManager::CloseThemeBuyContainer);
}

void AddMenuSettingsPopup(SceneObject& canvas, MenuManager& menu, Button& entry) {
    std::optional<ButtonLook> privacy;
    // Without a host there is nothing to open, so the button is left out and the card stays at its
    // shorter height.
    if (!MenuSettings::PrivacyHost().empty()) {
        privacy = {.color = kit::kMist,
                   .text = {"Menu", "privacy"},
                   .textSize = kBodyText,
                   .icon = kit::Icon("shield")};
    }
    const SettingsPopupParts parts = AddSettingsPopup(canvas, privacy);

    // The component goes on the menu's object, not on the popup, whose root is inactive while
    // closed.
    auto& settings = menu.Object().Add<MenuSettings>();
    settings.settingsContainer = parts.popup.popup;
    entry.clicked.Subscribe(settings, &MenuSettings::ToggleSettings);
    parts.popup.close->clicked.Subscribe(settings, &MenuSettings::ToggleSettings);
    parts.music.valueChanged.Subscribe(settings, &MenuSettings::SetMusicEnabled);
    parts.sound.valueChanged.Subscribe(settings, &MenuSettings::SetSoundEnabled);
    // The wiring that both variants need is done above this line; what follows needs the extra
    // button.
    if (!parts.extra) return;
    // `AddSettingsPopup` calls the button "Extra" whatever it is for, so it gets its proper name
    // here.
    parts.extra->Object().name = "Privacy";
    parts.extra->clicked.Subscribe(settings, &MenuSettings::OpenPrivacy);
}

// The large first button keeps the player in the game and the paler second one quits. The popup
// has no close button, so cancelling is the way to dismiss it from within.
void AddMenuQuitPopup(SceneObject& canvas, MenuManager& menu) {
    const QuestionPopupParts parts = AddQuestionPopup(canvas, "Quit",
                                                      {.title = {"NewLayout", "quit"},
                                                       .text = {"Menu", "exit_question"},
                                                       .first = {"Menu", "cancel"},
                                                       .second = {"Menu", "yes"}});
    menu.quitContainer = parts.popup.popup;
    parts.first.Object().name = "Cancel";
    parts.first.button.clicked.Subscribe(menu, &MenuManager::ToggleQuitContainer);
    parts.second.Object().name = "Confirm";
    parts.second.button.clicked.Subscribe(menu, &MenuManager::QuitApplication);
}

}  // namespace glimmora::flat
