#pragma once

#include "meta/results/display_header.h"
#include "scenes/new_layout/flat_kit.h"

namespace glimmora::flat {

/// The card that says what is being played, about 500 by 124 units. It fills itself.
DisplayHeader& AddBoardHeader(SceneObject& parent, const Place& place);

}  // namespace glimmora::flat
