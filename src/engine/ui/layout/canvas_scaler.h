#pragma once

#include "engine/ui/layout/layout.h"

namespace glimmora {

/// Makes a root object cover the screen in units of a reference resolution, not in pixels.
class CanvasScaler : public LayoutElement {
public:
    CanvasScaler(Vec2 reference, float matchHeight) : referenceResolution(reference), match(matchHeight) {}

    Vec2 referenceResolution;
    /// 0 keeps the reference's width and 1 its height; values between blend the two.
    float match;

    float PixelsPerUnit() const;
    void Arrange() override;
};

}  // namespace glimmora
