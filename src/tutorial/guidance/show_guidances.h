#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "tutorial/guidance/guidance_view.h"

namespace glimmora {

/// Shows the current message of `GuidanceModel` over a modal, a tap on which leads to the next.
class ShowGuidances : public Component {
public:
    Ref<SceneObject> container;
    /// Covers the screen behind the view.
    Ref<Image> modal;
    /// On the modal's object.
    Ref<Button> modalButton;

    void ModalButtonClicked();

protected:
    void OnCreate() override;

private:
    void ShowCurrent();
    void CloseCurrentView();
    void OnTutorialUpdated();

    Ref<AGuidanceView> _currentView;
};

}  // namespace glimmora
