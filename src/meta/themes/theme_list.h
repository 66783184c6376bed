#pragma once

#include "engine/scene/template.h"
#include "meta/themes/theme_view.h"

namespace glimmora {

/// The theme list of the standard art: the owned themes by name, then the locked ones by price, three to a
/// row.
class ThemeList : public Component {
public:
    /// The side of a tile in a list of that width.
    static float TileSide(float listWidth);

    /// Holds the tiles, and is made as tall as they need.
    Ref<SceneObject> themeScrollContainer;
    /// Further room under the last row, so that it can be scrolled clear of the banner.
    float footRoom = 0;
    Template<ThemeView&> tileTemplate;
    /// A theme takes the picture that is named after its key, and the colour at that picture's place.
    std::vector<Sprite> themeSprites;
    std::vector<Color> themeColors;

    /// The labels of the four difficulty tabs, and the highlight that covers the chosen one.
    std::vector<Ref<Label>> difficultyTabs;
    Ref<SceneObject> themeSelector;
    Ref<Label> selectorLabel;

    /// Shows the themes as they stand at `StaticData::difficulty`.
    void Rebuild();

private:
    void MarkDifficulty();
    ThemeView& AddTile(const std::string& category, const ThemeState& state);
};

}  // namespace glimmora
