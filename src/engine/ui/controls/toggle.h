#pragma once

#include <vector>

#include "engine/ui/controls/button.h"

namespace glimmora {

class ToggleGroup;

/// A button that is on or off, and changes with every tap.
class Toggle : public Button {
public:
    Toggle();

    Event<bool> valueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    /// Without raising `valueChanged` or telling the group.
    void SetOnQuietly(bool on) { _on = on; }

private:
    friend class ToggleGroup;

    Ref<ToggleGroup> _group;
    bool _on = false;
};

/// Keeps at most one of its toggles on. A tap does not switch that one off.
class ToggleGroup : public Component {
public:
    void Add(Toggle& toggle);

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace glimmora
