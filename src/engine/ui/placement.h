#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace glimmora {

/// An object on a canvas, with all that it inherits from its parents.
struct Placement {
    SceneObject* object = nullptr;
    /// The object's rectangle in its own units, and the map from those to screen pixels.
    Box box;
    Affine toScreen;
    /// In screen pixels; the whole screen when nothing clips.
    Box clip;
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Visits every active object on an enabled canvas from back to front, passing over what is scaled to
/// nothing. `visit` must not change the tree.
void VisitInDrawingOrder(const std::function<void(const Placement&)>& visit);

}  // namespace glimmora
