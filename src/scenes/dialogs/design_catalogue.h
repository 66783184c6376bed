#pragma once

#include "meta/designs/design_settings.h"

namespace glimmora {

/// The default background and the 61 designs to earn.
DesignSettings StandardDesigns();
/// The same designs, after the new layout's own default.
DesignSettings NewLayoutDesigns();

}  // namespace glimmora
