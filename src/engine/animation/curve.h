#pragma once

#include <initializer_list>
#include <vector>

namespace glimmora {

/// A designer's curve: passes smoothly through its keys and is level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve({{0, 0, 1}, {1, 1, 1}}) {}
    /// At least one key, in ascending order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    float operator()(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace glimmora
