#pragma once

#include "engine/scene/scene_object.h"

namespace glimmora {

/// A component that sizes or places objects. Layout runs for every active object at the end of each frame:
/// first `Measure` from the leaves up, then `Arrange` from the roots down.
class LayoutElement : public Component {
public:
    static constexpr Role kRole = Role::Layout;

    /// Sizes its own object.
    virtual void Measure() {}
    /// Places its children.
    virtual void Arrange() {}

protected:
    LayoutElement() : Component(kRole) {}
};

/// Sizes its object to what the graphic on it prefers: a label to its text, say.
class ContentFitter : public LayoutElement {
public:
    bool fitWidth = false;
    bool fitHeight = true;
    Vec2 padding{};

    void Measure() override;
};

namespace Layout {

/// Lays out an object and everything below it now, for code that needs the result in this frame.
void Rebuild(SceneObject& root);

/// For the frame cycle.
void RebuildAll();

}  // namespace Layout
}  // namespace glimmora
