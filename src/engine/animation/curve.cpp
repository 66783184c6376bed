/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace glimmora {

float Curve::operator()(float time) const {
    // The first key strictly after `time`, so `span` is above zero even where two keys share a
    // time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == _keys.end()) return from.value;

    // The cubic that has both keys' values and slopes.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slope) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->slope);
}

}  // namespace glimmora
