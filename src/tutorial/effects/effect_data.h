#pragma once

#include "engine/animation/ease.h"
#include "engine/render/sprite.h"

namespace glimmora {

/// How a highlight comes, stays and goes. Times are seconds, and sizes are screen heights.
struct TargetControllerData {
    float DurationIn = 0.7f;
    float DurationOut = 0.4f;
    /// Of the stay; without one it stays until it is removed.
    float Duration = 0;
    Ease EaseIn = Ease::InOutSine;
    Ease EaseOut = Ease::InOutSine;
    /// The size that it comes from and goes back to.
    float StartSizeX = 2;
    float StartSizeY = 2;
    /// How dark the rest of the screen is.
    float alpha = 0.7f;
};

/// A hole with the shape of a picture's opaque part.
struct SingleMaskData : TargetControllerData {
    Sprite Mask;
};

/// A hole with round ends, which pops up in the middle of its target and then stretches along it.
struct BandMaskData : TargetControllerData {
    Sprite ExtremityTexture;
    Sprite LengthTexture;
    Ease CircleEase = Ease::InOutSine;
    Ease BandEase = Ease::InOutSine;
    /// The share of each duration that the popping takes.
    float circleToBandDurationRatio = 0.4f;

    float CircleIn() const { return DurationIn * circleToBandDurationRatio; }
    float BandIn() const { return DurationIn * (1 - circleToBandDurationRatio); }
    float BandOut() const { return DurationOut * (1 - circleToBandDurationRatio); }
    float CircleOut() const { return DurationOut * circleToBandDurationRatio; }
};

/// A soft-edged clearing.
struct VignetteData : TargetControllerData {
    float smoothness = 0.2f;
};

}  // namespace glimmora
