#pragma once

namespace glimmora {

/// The scene "BoardNewDA".
void BuildNewBoardScene();

}  // namespace glimmora
