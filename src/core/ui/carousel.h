#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace glimmora {

/// Lays pages side by side, each as wide as its own object, and moves that object to bring one into view.
class Carousel : public Component {
public:
    std::vector<Ref<SceneObject>> elements;
    float moveDuration = 0.4f;

    /// Slides to that page; without an ease it jumps there.
    void FocusOn(int index, std::optional<Ease> ease = {});

private:
    void OnCreate() override { Resize(); }
    void OnStart() override { Resize(); }

    void Resize();
    float PageOffset(int index) const;

    Tween _slide;
};

}  // namespace glimmora
