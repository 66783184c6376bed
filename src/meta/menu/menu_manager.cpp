/*
 * Connects the menu's buttons to the games, the theme shop and the panels. OnCreate publishes the
 * controller and loads the player before the record is read; OnStart then fills the scene and asks
 * for the banner. Games start through GameStart, while the free mode and theme panels open through
 * a routine that waits until both are still. StaticData carries the state between steps: the
 * difficulty, the theme on offer with its price, and the request to reopen the theme list.
 */
#include "meta/menu/menu_manager.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/host.h"
#include "meta/analytics/ferrow_manager.h"
#include "meta/audio/audio_manager.h"
#include "meta/coins/display_player_coins.h"
#include "meta/designs/background.h"
#include "meta/menu/banner_request.h"
#include "meta/menu/game_start.h"
#include "meta/themes/theme_list.h"
#include "meta/themes/theme_state.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"

namespace glimmora {
namespace {

/// A first win is too small a share to be seen.
constexpr float kSmallestProgress = 0.05f;

/// On a screen at least twice as tall as it is wide.
constexpr Vec2 kNarrowBackgroundSize{1080, 1920};
constexpr float kDesignExtraWidth = 200;

}  // namespace

void MenuManager::OnCreate() {
    luckyWheelIcon->SetActive(GameSettingsSelector::ABTestLuckyWheelEnabled());
    instance = this;
    // Must come before the level label and the theme bar, which both read the player's record.
    StaticFunction::LoadPlayerDataOnce();
    Language::SetText(texts.levelPlayBtn,
                      fmt::format("{} {}", Language::Get(TextKey::kLevel), StaticData::playerData.level));
    if (progressBarMainCatBtn) ShowThemeProgress();
}

void MenuManager::OnStart() {
    coinCounter->Render();
    if (StaticData::showThemeMenu) {
        ToggleThemeContainer();
        // Cleared only after the toggle, which reads the flag to leave out the button sound when
        // no button was pressed.
        StaticData::showThemeMenu = false;
        if (particleSystemGO) particleSystemGO->SetActive(false);
    }
    Language::SetMenuLanguage(texts);
    FerrowManager::GA("Menu");
    Background::Restore();
    SetBackground();
    Object().Add<BannerRequest>(BannerRequest::Trace::AttemptsAndWaits).ShowWhenSdkReady();
}

void MenuManager::OnFrame() {
    if (!Input::BackPressed()) return;
    freeModeContainer->IsOpened() ? ToggleFreeModeContainer() : ToggleQuitContainer();
}

void MenuManager::StartQuestMode() {
    GameStart::Quest();
}

void MenuManager::ToggleFreeModeContainer() {
    PlaySound(Sounds::Button);
    // Closing takes effect at once; only opening waits for a moving panel.
    if (freeModeContainer->IsOpened()) return freeModeContainer->Close();
    StartRoutine(ToggleWhenStill(freeModeContainer));
}

void MenuManager::StartFreeModeGame(Difficulty difficulty) {
    GameStart::Free(difficulty);
}

void MenuManager::ToggleThemeContainer() {
    // Done only on the way to opening: choosing the current difficulty again changes nothing in
    // StaticData but rebuilds the list before it is seen.
    if (!themeContainer->IsOpened()) ChoseThemeDifficulty(StaticData::difficulty);
    if (!StaticData::showThemeMenu) PlaySound(Sounds::Button);
    StartRoutine(ToggleWhenStill(themeContainer));
}

void MenuManager::ChoseThemeDifficulty(Difficulty difficulty) {
    StaticData::difficulty = difficulty;
    if (themeList) themeList->Rebuild();
}

void MenuManager::ClickOnThemePack(const std::string& theme, int index) {
    PlaySound(Sounds::Button);
    const ThemeState state = ThemeState::Of(theme, index);
    state.locked ? ShowThemeBuyContainer(theme, state.Price()) : GameStart::Theme(theme);
}

void MenuManager::ShowThemeBuyContainer(const std::string& theme, int price) {
    // BuyTheme takes no arguments and reads the offer from these two fields, so they must be set
    // before the dialog opens.
    StaticData::themeToPurchase = theme;
    StaticData::priceToPurchase = price;
    if (StaticData::playerData.coins >= price) PlaySound(Sounds::Button);
    themeBuyContainer->Open();
}

void MenuManager::BuyTheme() {
    PlayerData& player = StaticData::playerData;
    const int price = StaticData::priceToPurchase;
    // Both checks precede any change. Once the theme is owned, a second press returns here and is
    // not charged again.
    if (player.HasTheme(StaticData::themeToPurchase) || player.coins < price) return;

    player.coins -= price;
    player.AddTheme(StaticData::themeToPurchase);
    StaticFunction::SavePlayerData();
    FerrowManager::OnCoinsSpent(price);
    GameStart::Theme(StaticData::themeToPurchase);
}

void MenuManager::CloseThemeBuyContainer() {
    themeBuyContainer->Close();
    PlaySound(Sounds::Button);
}

void MenuManager::ToggleQuitContainer() {
    quitContainer->Toggle();
}

void MenuManager::QuitApplication() {
    Host::Quit();
}

void MenuManager::SetBackground() {
    if (Background::sprite) blueBG->sprite = Background::sprite;
    const float width = blueBG->Object().Parent()->Extent().x;
    Vec2& size = blueBG->Rect().size;
    // With a parent 1080 wide, the wider screens get 1080 by 2160; the others get the fixed size
    // whatever the parent's width.
    size = Display::Aspect() > 0.5f ? Vec2(width, 2 * width) : kNarrowBackgroundSize;
    // Added after either choice of size, so a width of 1080 becomes 1280 when a design with an
    // index above 0 is set.
    if (Background::idx > 0) size.x += kDesignExtraWidth;
}

void MenuManager::ShowThemeProgress() {
    const float share = ShareOfThemeWins();
    // A share of 0.02 is raised to 0.05, but 0 stays 0, so that the bar does not suggest a win
    // before there is one.
    const float shown = share > 0 ? std::clamp(share, kSmallestProgress, 1.0f) : 0;
    progressBarMainCatBtn->rect.size.x =
        progressBarMainCatBtn->Parent()->Extent().x * progressBarBoostCurve(shown);
}

// Toggle decides between opening and closing only after the wait, by the panel's state at that
// moment and not at the press.
Routine MenuManager::ToggleWhenStill(Ref<Panel> panel) {
    while (themeContainer->IsAnimating() || freeModeContainer->IsAnimating()) co_await NextFrame();
    panel->Toggle();
}

}  // namespace glimmora
