/*
 * Drawings of craft that share one signature, so that a scene can take any of them as landmark.
 */
#pragma once

#include "canvas.h"
#include "palette.h"

namespace glimmora::backgrounds {

void Sailboat(Canvas& canvas, const Palette& palette);
void Balloon(Canvas& canvas, const Palette& palette);
void Rocket(Canvas& canvas, const Palette& palette);
void Submarine(Canvas& canvas, const Palette& palette);

}  // namespace glimmora::backgrounds
