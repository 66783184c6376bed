#pragma once

namespace glimmora {

/// The splash with a progress bar, and the objects that live for the rest of the run.
void BuildLaunchScene();

}  // namespace glimmora
