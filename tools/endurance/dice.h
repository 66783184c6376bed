#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace glimmora {

/// The tools' own chance, apart from the game's. A seed gives the same draws with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _generator(seed) {}

    std::uint64_t NextSeed() { return _generator(); }
    /// From 0 up to but not including `limit`; 0 when that range is empty.
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : _generator() % limit; }
    /// Both ends included.
    int Between(int min, int max) { return min + static_cast<int>(Below(max - min + 1)); }
    /// From 0 up to but not including 1.
    float Fraction() { return static_cast<float>(Below(kFractionSteps)) / kFractionSteps; }
    bool OneIn(int chances) { return Below(chances) == 0; }

    /// There must be at least one.
    template <class Range>
    auto& Among(Range& choices) {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(Below(std::size(choices))));
    }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return Among(choices);
    }

private:
    static constexpr int kFractionSteps = 1 << 20;

    std::mt19937_64 _generator;
};

}  // namespace glimmora
