#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "meta/themes/set_theme_difficulty.h"
#include "meta/themes/theme_view.h"

namespace glimmora {

/// The theme list of the new layout: the owned themes and then the locked ones, each by name. It lists only
/// the categories that the catalogue has a picture for.
class ThemesPopup : public Component {
public:
    /// Each shares its object with a toggle, and the toggles share a group.
    std::vector<Ref<SetThemeDifficulty>> difficultyGroup;
    Template<ThemeView&> tileTemplate;
    Ref<ScrollView> scrollRect;
    ThemesSettings settings;

protected:
    void OnStart() override;

private:
    void InitializeToggles();
    void InitializeViews();
    void OnToggleChanged(Difficulty difficulty);
    void ViewOnClicked(ThemeView& view);
    void UpdateViews();

    std::vector<Ref<ThemeView>> _views;
};

}  // namespace glimmora
