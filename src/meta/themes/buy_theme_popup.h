#pragma once

#include "meta/themes/theme_view.h"

namespace glimmora {

/// Shows the theme on offer each time it is enabled: with the question when the player can pay for it, and
/// otherwise with the news that they cannot. The purchase itself is the menu's.
class BuyThemePopup : public Component {
public:
    ThemesSettings themesSettings;
    Ref<ThemeView> themeView;
    Ref<SceneObject> enoughContainer;
    Ref<SceneObject> notEnoughContainer;

    void Render();

protected:
    void OnEnable() override { Render(); }
};

}  // namespace glimmora
