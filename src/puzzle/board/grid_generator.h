#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace glimmora {

/// Builds the grid of the current game, hand-made or seeded, for the board on its own object.
class GridGenerator : public Component {
public:
    /// Whether the grid comes back the same when it is opened again, so that found words are worth saving.
    static bool ShouldSaveProgress();

    /// A hand-made level uses neither argument. On a failure it throws and leaves the board as it was.
    void GenerateGrid(std::string_view category, int wordTarget);
};

}  // namespace glimmora
