#pragma once

#include "engine/ui/controls/toggle.h"
#include "scenes/kit/basics.h"

namespace glimmora::kit {

struct ButtonLook {
    Color color = kSun;
    std::string text;
    float textSize = kButtonText;
    /// Gives it a second, smaller line.
    bool hasSubtitle = false;
    /// At the left end.
    Sprite icon;
    /// A pill, without lip and gloss.
    bool flat = false;
};

/// A button and its pieces; those that it was made without are empty.
struct ButtonParts {
    Button& button;
    /// Sinks under a press. Its colour is the button's and may be changed.
    Image& face;
    /// On the face, and faded with it: further content goes here.
    SceneObject& content;
    Ref<Label> label;
    Ref<Label> subtitle;
    Ref<Image> icon;

    SceneObject& Object() const { return button.Object(); }
};

/// The chunky button. About 120 units high for one line and 140 for two.
ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look);
/// A round button with a white icon. In a see-through colour, such as `kGlass`, it has no lip.
ButtonParts AddRoundButton(SceneObject& parent, std::string name, const Place& place, Color color,
                           const Sprite& icon, bool flat = false);
/// Makes an object of any look a button, which shrinks a little under a press and fades when disabled.
/// Its look goes into `content`, so that the object's own scale stays free for animations.
struct PlainButtonParts {
    Button& button;
    SceneObject& content;
};
PlainButtonParts AddPlainButton(SceneObject& parent, std::string name, const Place& place);

/// An on-off switch with a sliding knob, about 120 by 64 units.
Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place);

/// Widens the touch area of a small control to `least` units.
void EnsureTouchTarget(PointerHandler& control, float least = kTouchTarget);

}  // namespace glimmora::kit
