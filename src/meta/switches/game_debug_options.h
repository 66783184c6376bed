#pragma once

#include <vector>

#include "sdk/debug/options/debug_option.h"

namespace glimmora {

/// The game's entries in the debug options panel.
std::vector<DebugOption> GameDebugOptions();

}  // namespace glimmora
