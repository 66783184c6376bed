#pragma once

#include "engine/animation/ease.h"

namespace glimmora {

/// Shapes the grid's half turn: it shrinks as the turn starts, and grows back as it ends.
struct RotateGridSettings {
    /// In seconds.
    float RotationDuration = 0.5f;
    float ScaleDuration = 0.1f;
    float MinScale = 0.8f;
    /// Of the whole timeline.
    glimmora::Ease Ease = glimmora::Ease::InOutSine;
};

}  // namespace glimmora
