#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/designs/design_settings.h"

namespace glimmora {

/// The tile of one design. All its pieces but the picture are optional.
class DesignView : public Component {
public:
    Ref<Image> bgIcon;
    /// Shown only while the design is locked, and only while it is not.
    Ref<SceneObject> lockedContainer;
    Ref<SceneObject> openContainer;
    /// Shown on the current design.
    std::vector<Ref<SceneObject>> selectedMarkers;
    Ref<Label> lockedLabel;
    /// What `lockedLabel` says, given the level to complete.
    std::function<std::string(int level)> lockedText;

    Event<DesignView&> Clicked;

    const DesignData& Data() const { return _data; }
    void SetData(const DesignData& data);
    /// A locked tile shakes. Either kind raises `Clicked`.
    void ButtonClicked();

private:
    void Shake();

    DesignData _data;
    Tween _shake;
};

}  // namespace glimmora
