#pragma once

#include "engine/base/event.h"
#include "meta/popups/panel.h"

namespace glimmora {

class AGameManager;

/// Opens and closes the designs popup of the menu or the board, applies the player's choice, and keeps the
/// dot that tells of a newly earned design.
class DesignManager : public Component {
public:
    /// The one created last.
    static inline Ref<DesignManager> Instance;

    Ref<Panel> designContainer;
    /// The dot on the designs button.
    Ref<SceneObject> notification;
    /// The board that it serves, which takes no selection while the popup is open. Empty in the menu.
    Ref<AGameManager> gameManager;

    /// The player has chosen a design. The menu repaints on this.
    Event<> selected;

    void OpenDesignPopup();
    void CloseDesignPopup();
    /// Makes that design the background, now and in later runs.
    void SelectTheme(int id);

    /// Shows the dot until the popup is next opened, in this run or a later one.
    void Notify();
    void CheckNotification();

protected:
    void OnCreate() override;
};

}  // namespace glimmora
