#pragma once

namespace glimmora::flat {

/// The menu of the new layout.
void BuildMenuScene();

}  // namespace glimmora::flat
