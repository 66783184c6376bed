#pragma once

#include "terrain.h"

namespace glimmora::backgrounds {

void PaintPine(Canvas& canvas, Point foot, double height, Color color);
/// Lines a ridge with pines, up to `height` tall.
void PaintPineRow(Scene& scene, const Ridge& ridge, double height, Color color);
/// Grass along a ridge, its tips dotted with the accent colour.
void PaintFlowers(Scene& scene, const Ridge& ridge);

void TallPine(Canvas& canvas, const Palette& palette);
void SnowyPine(Canvas& canvas, const Palette& palette);
void RoundTree(Canvas& canvas, const Palette& palette);
void BlossomTree(Canvas& canvas, const Palette& palette);
void Palm(Canvas& canvas, const Palette& palette);
void Cactus(Canvas& canvas, const Palette& palette);
void Reeds(Canvas& canvas, const Palette& palette);
void Toadstools(Canvas& canvas, const Palette& palette);
void Kelp(Canvas& canvas, const Palette& palette);
void Coral(Canvas& canvas, const Palette& palette);

}  // namespace glimmora::backgrounds
