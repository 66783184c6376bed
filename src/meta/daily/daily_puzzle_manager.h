#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "meta/daily/daily_countdown.h"
#include "meta/daily/launch_daily_game.h"
#include "meta/popups/panel.h"

namespace glimmora {

inline constexpr std::array kDailyDifficulties{Difficulty::Easy, Difficulty::Medium, Difficulty::Pro};

/// The menu's daily popup. It rolls the day's record over when the menu is created, and only then. It needs
/// the player's record, so it is created after the `MenuManager`.
class DailyPuzzleManager : public Component {
public:
    /// In the order of `kDailyDifficulties`.
    std::vector<Ref<LaunchDailyGame>> buttons;
    Ref<Panel> dailyPuzzleContainer;
    Ref<SceneObject> popupRect;
    /// The popup's two title lines, unless the string tables label them.
    Ref<Label> title;
    Ref<Label> subtitle;
    Ref<Label> themeOfTheDay;
    Ref<Label> countDownText;
    /// How those two show their caption, "{0}", and their value, "{1}".
    std::string themeFormat = "{0}\n{1}";
    std::string countDownFormat = "{0} {1}";

    /// The menu's entry button. It bounces on a new day and while a gift waits, and then shows its dot.
    Ref<SceneObject> dailyPuzzleButton;
    Ref<SceneObject> giftDot;
    /// The swing of a gift and the height of a bounce, over 0 to 1.
    Curve shakeAC;
    Curve bounceAC;

    /// `manual` when the player asked for it.
    void OpenPopup(bool manual);
    void ClosePopup();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// Returns whether any has a gift.
    bool SetButtonStyle();
    void SetTimeText();
    Routine BounceDailyPuzzleButton();
    Routine ShakeGift(Ref<SceneObject> gift, double delay);

    DailyCountdown _countdown;
};

namespace Language {
void SetDailyPuzzleLanguage(const DailyPuzzleManager& daily);
}

}  // namespace glimmora
