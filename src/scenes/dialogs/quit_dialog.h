#pragma once

#include "meta/popups/panel.h"
#include "scenes/kit/buttons.h"

namespace glimmora {

struct QuitDialogParts {
    Panel& panel;
    Label& question;
    kit::ButtonParts cancel;
    kit::ButtonParts confirm;
};

/// A question with two answers, closed. The screen writes the three texts and connects the buttons.
QuitDialogParts AddQuitDialog(SceneObject& canvas);

}  // namespace glimmora
