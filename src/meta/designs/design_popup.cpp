/*
 * Fills the list with one tile per design in ascending id order, and redraws them all after a
 * choice, since the marker has to leave one tile and appear on another.
 */
#include "meta/designs/design_popup.h"

#include "meta/designs/design_manager.h"

namespace glimmora {

void DesignPopup::OnStart() {
    for (const DesignData& design : settings.GetAllDesigns()) {
        DesignView& view = Instantiate(viewTemplate, *scrollRect->content);
        view.Object().name += std::to_string(design.id);
        view.SetData(design);
        view.Clicked.Subscribe(*this, &DesignPopup::ViewOnClicked);
        _views.emplace_back(view);
    }
}

void DesignPopup::ViewOnClicked(DesignView& view) {
    // Locked tiles raise `Clicked` too, so they are turned away here.
    if (view.Data().Locked()) return;
    DesignManager::Instance->SelectTheme(view.Data().id);
    Render();
}

void DesignPopup::Render() {
    for (const auto& view : _views) view->SetData(view->Data());
}

}  // namespace glimmora
