#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "meta/designs/design_view.h"

namespace glimmora {

/// The list of designs. It makes its tiles when it is first shown, and hands a tap on an earned design to
/// the `DesignManager`.
class DesignPopup : public Component {
public:
    Ref<ScrollView> scrollRect;
    Template<DesignView&> viewTemplate;
    DesignSettings settings;

protected:
    void OnStart() override;

private:
    void ViewOnClicked(DesignView& view);
    void Render();

    std::vector<Ref<DesignView>> _views;
};

}  // namespace glimmora
