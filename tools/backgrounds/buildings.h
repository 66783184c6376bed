/*
 * Declares the buildings that can be painted onto a canvas in a palette's colours. Each is drawn
 * at a fixed size around its own origin, near the middle of its foot, so callers place and scale
 * it with Canvas::Group.
 */
#pragma once

#include "canvas.h"
#include "palette.h"

namespace glimmora::backgrounds {

void Cabin(Canvas& canvas, const Palette& palette);
void Windmill(Canvas& canvas, const Palette& palette);
void Lighthouse(Canvas& canvas, const Palette& palette);
void Pagoda(Canvas& canvas, const Palette& palette);
void Castle(Canvas& canvas, const Palette& palette);
void Observatory(Canvas& canvas, const Palette& palette);
void Tent(Canvas& canvas, const Palette& palette);
void Pyramids(Canvas& canvas, const Palette& palette);
void Igloo(Canvas& canvas, const Palette& palette);
void FerrisWheel(Canvas& canvas, const Palette& palette);
void ClockTower(Canvas& canvas, const Palette& palette);

}  // namespace glimmora::backgrounds
