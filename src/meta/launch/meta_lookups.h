#pragma once

namespace glimmora {

/// Gives the puzzle model and the tutorial what they ask of the meta-game: the studio's remote values, the
/// testers' language and the analytics. Call it before the dictionary manager is created.
void ConnectMetaLookups();

}  // namespace glimmora
