#pragma once

#include "engine/scene/component.h"

namespace glimmora {

/// Shows what lies below its object. Canvases are drawn by ascending order, so one inside another lifts its
/// objects over the rest. A disabled canvas hides everything below it.
class Canvas : public Component {
public:
    static constexpr Role kRole = Role::Canvas;

    explicit Canvas(int drawOrder = 0) : Component(kRole), order(drawOrder) {}

    int order;
};

/// Fades everything below its object, and decides whether it can be touched.
class CanvasGroup : public Component {
public:
    static constexpr Role kRole = Role::Group;

    CanvasGroup() : Component(kRole) {}

    float alpha = 1;
    /// When false the controls look disabled and do nothing, but still stop a touch.
    bool interactable = true;
    /// When false a touch passes through.
    bool blocksTouches = true;
};

/// Cuts drawing and touches, of its object and everything below, to the object's upright bounds.
class Clip : public Component {
public:
    static constexpr Role kRole = Role::Clip;

    Clip() : Component(kRole) {}
};

}  // namespace glimmora
