#pragma once

namespace glimmora {

/// The menu of the standard art.
void BuildMenuScene();

}  // namespace glimmora
