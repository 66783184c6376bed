#pragma once

#include "engine/render/paint/painter.h"

namespace glimmora {

/// Stretches the picture over `box`, with its corners rounded by `radius`.
void PaintPicture(Painter& painter, const Sprite& sprite, const Box& box, Color color, float radius = 0);
/// The same for a `region`, in fractions of the picture, but it keeps its shape and what sticks out is cut
/// off. For `deferrable` see `Image`.
void PaintCoveringPicture(Painter& painter, const Sprite& sprite, const Box& region, const Box& box,
                          Color color, float radius, bool deferrable);
/// Stretches all but the sprite's border, which shrinks only when `box` is too small for it.
void PaintSlicedPicture(Painter& painter, const Sprite& sprite, const Box& box, Color color);

/// The largest box of the picture's shape in the middle of `box`.
Box FitInside(const Sprite& sprite, const Box& box);

}  // namespace glimmora
