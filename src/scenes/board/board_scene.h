#pragma once

namespace glimmora {

/// The scene "Board2".
void BuildBoardScene();

}  // namespace glimmora
