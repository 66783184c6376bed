#pragma once

#include "scenes/kit/buttons.h"

namespace glimmora::kit {

struct DialogLook {
    /// Of the card, header included. It shrinks as a whole on a narrow screen.
    Vec2 size{600, 640};
    Color color = kSky;
    std::string title;
    /// Gives the header a second, smaller line.
    bool hasSubtitle = false;
    bool closable = true;
};

/// A dialog and its pieces; those that it was made without are empty.
struct DialogParts {
    /// Covers the parent and takes every touch. Activate it to show the dialog.
    SceneObject& root;
    Image& shade;
    /// The paper with everything on it: what pops in, and what may be resized.
    SceneObject& card;
    /// The paper below the header.
    SceneObject& body;
    Label& title;
    Ref<Label> subtitle;
    Ref<Button> close;
};

/// A paper card with a coloured header, over a dimmed screen and clear of the banner. It starts active.
DialogParts AddDialog(SceneObject& parent, std::string name, const DialogLook& look);

/// Covers the parent with a shade that takes every touch.
Image& AddShade(SceneObject& parent, std::string name, Color color = kShade);

/// Makes the card pop in whenever the dialog is shown, for a dialog whose own code does not animate it.
void PopOnShow(const DialogParts& dialog);

}  // namespace glimmora::kit
