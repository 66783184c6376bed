#pragma once

#include "scene.h"

namespace glimmora::backgrounds {

// The game's own backdrops (default_scenes.cpp). They use neither the sky motif nor the landmark.
void PaintEvening(Scene& scene);
void PaintDaylight(Scene& scene);

// land_scenes.cpp
void PaintHills(Scene& scene);
void PaintForest(Scene& scene);
void PaintDesert(Scene& scene);
void PaintMountains(Scene& scene);
void PaintSnow(Scene& scene);
void PaintCanyon(Scene& scene);
void PaintOrchard(Scene& scene);

// water_scenes.cpp
void PaintSea(Scene& scene);
void PaintLake(Scene& scene);
void PaintIslands(Scene& scene);
void PaintReef(Scene& scene);

// night_scenes.cpp
void PaintCity(Scene& scene);
void PaintAurora(Scene& scene);
void PaintSpace(Scene& scene);
void PaintLanterns(Scene& scene);

}  // namespace glimmora::backgrounds
