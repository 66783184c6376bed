#pragma once

#include "engine/base/math.h"

namespace glimmora {

/// Where the device's screen lies in a window of that size: as large as fits, centred, on whole pixels from
/// the bottom left.
Box Letterbox(IVec2 windowSize);

/// From a point of the window, measured from its top left as the mouse is, to pixels of the device's screen
/// from the bottom left. A point on the bars lies outside the screen.
Vec2 WindowToScreen(Vec2 point, IVec2 windowSize);

}  // namespace glimmora
