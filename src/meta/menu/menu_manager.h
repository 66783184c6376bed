#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/ui/image.h"
#include "meta/menu/menu_texts.h"
#include "meta/popups/panel.h"
#include "puzzle/state/game_kinds.h"

namespace glimmora {

class DisplayPlayerCoins;
class ThemeList;

/// The controller of the menu scene, in either layout: it reloads the player, starts the games, and opens and
/// closes the panels. The panels start closed.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> instance;

    Ref<Panel> freeModeContainer;
    Ref<Panel> themeContainer;
    Ref<Panel> themeBuyContainer;
    Ref<Panel> quitContainer;
    /// The standard art's list. The new layout's looks after itself.
    Ref<ThemeList> themeList;

    MenuTexts texts;
    Ref<DisplayPlayerCoins> coinCounter;
    /// The background, which shows the chosen design.
    Ref<Image> blueBG;
    Ref<SceneObject> luckyWheelIcon;
    /// The standard art's bar of theme wins. The curve turns their share into its share of the parent's
    /// width.
    Ref<SceneObject> progressBarMainCatBtn;
    Curve progressBarBoostCurve;
    /// The intro's particles, which are not wanted over a reopened theme list.
    Ref<SceneObject> particleSystemGO;

    void StartQuestMode();
    void ToggleFreeModeContainer();
    void StartFreeModeGame(Difficulty difficulty);

    void ToggleThemeContainer();
    void ChoseThemeDifficulty(Difficulty difficulty);
    /// Starts an owned theme and offers any other. `index` is its place among the categories.
    void ClickOnThemePack(const std::string& theme, int index);
    /// Pays for the theme on offer and starts it. Does nothing when it is owned or the coins do not suffice.
    void BuyTheme();
    void CloseThemeBuyContainer();

    void ToggleQuitContainer();
    void QuitApplication();

    void SetBackground();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowThemeProgress();
    void ShowThemeBuyContainer(const std::string& theme, int price);
    Routine ToggleWhenStill(Ref<Panel> panel);
};

}  // namespace glimmora
