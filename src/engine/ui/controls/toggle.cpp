/*
 * Flips a toggle with each tap, except in a group, where a tap only switches it on and that
 * switches the others off.
 */
#include "engine/ui/controls/toggle.h"

#include <utility>

namespace glimmora {

Toggle::Toggle() {
    clicked.Subscribe(*this, [this] { SetOn(!_on || _group); });
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) == on) return;
    if (on && _group) {
        // Goes through a copy, because a listener may add toggles to the group meanwhile.
        for (const auto& other : std::vector(_group->_toggles)) {
            if (other && other != this) other->SetOn(false);
        }
    }
    valueChanged.Raise(on);
}

void ToggleGroup::Add(Toggle& toggle) {
    toggle._group = this;
    _toggles.emplace_back(toggle);
}

}  // namespace glimmora
