#pragma once

#include "puzzle/grid/word_grid_factory.h"

namespace glimmora {

/// Turns a hand-made level into a grid. Only the cells of its words get letter codes.
class WordGridFactoryCustom final : public WordGridFactory {
public:
    /// Throws `GridError`, with a message for the designer, unless every listed word stands on the board.
    WordGrid FromCustomData(const CustomLevelData& level);
};

}  // namespace glimmora
