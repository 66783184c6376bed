/*
 * Sets the bar once, at start; with any theme on record, a share of 0.01 is drawn as 0.05.
 */
#include "meta/menu/main_menu_popup.h"

#include "meta/themes/theme_state.h"
#include "puzzle/state/static_data.h"

namespace glimmora {

void MainMenuPopup::OnStart() {
    constexpr float kSliver = 0.05f;
    const bool hasThemes = !StaticData::playerData.winPerTheme_Keys.empty();
    categoryFill->fillAmount = hasThemes ? std::clamp(ShareOfThemeWins(), kSliver, 1.0f) : 0;
}

}  // namespace glimmora
