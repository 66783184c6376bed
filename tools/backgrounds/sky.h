#pragma once

#include "scene.h"

namespace glimmora::backgrounds {

/// Covers the picture down to a little below `horizon`; the land must cover the rest.
void PaintSky(Scene& scene, double horizon);
void PaintGlimmer(Canvas& canvas, Point centre, double radius, Color color);
void PaintGlimmers(Scene& scene, Box area, int count);
void PaintClouds(Scene& scene, Box area, int count);
void PaintBirds(Scene& scene, Point leader);
void PaintFireflies(Scene& scene, Box area, int count);
/// Snow, petals or bubbles.
void PaintSpecks(Scene& scene, Box area, int count, Color color);

void Sun(Canvas& canvas, const Palette& palette);
void Moon(Canvas& canvas, const Palette& palette);
void Crescent(Canvas& canvas, const Palette& palette);
void Comet(Canvas& canvas, const Palette& palette);
void Rainbow(Canvas& canvas, const Palette& palette);
void RingedPlanet(Canvas& canvas, const Palette& palette);
void Fireworks(Canvas& canvas, const Palette& palette);
void Lantern(Canvas& canvas, const Palette& palette);

}  // namespace glimmora::backgrounds
