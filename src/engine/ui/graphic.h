#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace glimmora {

class Painter;
struct Placement;

/// A component that is drawn in its object's rectangle while it is enabled.
class Graphic : public Component {
public:
    static constexpr Role kRole = Role::Graphic;

    Color color = kWhite;

    /// The size that shows all of it when it may be at most `maxWidth` wide.
    virtual Vec2 PreferredSize(float /*maxWidth*/) const { return {}; }
    virtual void Draw(Painter& painter, const Placement& placement) const = 0;

protected:
    Graphic() : Component(kRole) {}
};

}  // namespace glimmora
