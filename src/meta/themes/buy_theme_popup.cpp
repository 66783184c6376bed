/*
 * Fills the popup from `StaticData::themeToPurchase`, which must be set before the popup is
 * enabled, and weighs the player's coins against the theme's price.
 */
#include "meta/themes/buy_theme_popup.h"

#include "engine/scene/scene_object.h"
#include "puzzle/state/static_data.h"

namespace glimmora {

void BuyThemePopup::Render() {
    ThemeData data = themesSettings.GetTheme(StaticData::themeToPurchase);
    // A theme without a picture still has a name.
    data.category = StaticData::themeToPurchase;
    // Only the index is filled in, as the price needs nothing else.
    const ThemeState state{.index = CategoryIndex(data.category)};
    themeView->SetData(data);
    themeView->SetState(state);

    const bool enough = StaticData::playerData.coins >= state.Price();
    enoughContainer->SetActive(enough);
    notEnoughContainer->SetActive(!enough);
}

}  // namespace glimmora
