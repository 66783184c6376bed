#pragma once

#include "engine/base/event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/themes/theme_state.h"
#include "meta/themes/themes_settings.h"

namespace glimmora {

/// The tile of one theme. A tile wires those pieces that it has.
class ThemeView : public Component {
public:
    std::vector<Ref<Label>> nameLabels;
    Ref<Label> progressionLabel;
    Ref<Label> costLabel;
    Ref<SceneObject> lockedContent;
    Ref<SceneObject> availableContent;
    Ref<Image> lockedIcon;
    Ref<Image> availableIcon;
    /// The ground of the icon, which the standard list gives a colour per theme.
    Ref<Image> plate;
    Ref<Image> fill;

    Event<ThemeView&> Clicked;

    const ThemeData& Data() const { return _data; }
    const ThemeState& State() const { return _state; }
    /// An icon for which the data has no picture keeps its own.
    void SetData(const ThemeData& data);
    void SetState(const ThemeState& state);
    void ButtonClick() { Clicked.Raise(*this); }

private:
    ThemeData _data;
    ThemeState _state;
};

}  // namespace glimmora
