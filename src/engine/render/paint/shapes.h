#pragma once

#include "engine/render/paint/painter.h"

namespace glimmora {

/// A rectangle with smooth edges. `radius` counts up to half its shorter side; a `border` above 0 leaves only
/// so wide a line along the inside of its edge.
void PaintShape(Painter& painter, const Box& box, Color color, float radius = 0, float border = 0);

}  // namespace glimmora
