#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"

namespace glimmora {

/// Fades several objects together. Those that have no canvas group get one.
class CrossFader : public Component {
public:
    Ease ease = Ease::InOutSine;
    std::vector<Ref<SceneObject>> fader;

    void Fade(float alpha, float duration);
};

}  // namespace glimmora
