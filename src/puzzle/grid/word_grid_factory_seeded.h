#pragma once

#include "puzzle/grid/subtractive_random.h"
#include "puzzle/grid/word_grid_factory_random.h"

namespace glimmora {

/// Draws from one seed, so the same seed, words, word target and size always give the same first grid.
class WordGridFactorySeeded final : public WordGridFactoryRandom {
public:
    explicit WordGridFactorySeeded(int seed) : _random(seed) {}

private:
    int RandomRange(int min, int max) override { return _random.Next(min, max); }

    SubtractiveRandom _random;
};

}  // namespace glimmora
