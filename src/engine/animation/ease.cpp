/*
 * Works out easing curves from one "in" function per family. `Evaluate` splits the enumerator into
 * a family and a form, and mirrors the function as the form asks. `EaseNamed` walks the same two
 * tables, so their order must match `Ease`.
 */
#include "engine/animation/ease.h"

#include <array>
#include <string>

#include "engine/base/math.h"

namespace glimmora {
namespace {

constexpr float kOvershoot = 1.70158f;

float Back(float t, float overshoot) {
    // Dips below 0 before it rises: with `kOvershoot`, 0.5 gives about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t) {
    if (t == 0) return 0;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
}

float BounceOut(float t) {
    // Each arc is the same parabola, moved so that neighbours meet at 1. As 7.5625 is 2.75
    // squared, the first climbs from 0 to 1 in one `kUnit`.
    const auto arc = [t](float middle, float peak) { return 7.5625f * (t - middle) * (t - middle) + peak; };
    constexpr float kUnit = 1 / 2.75f;
    if (t < kUnit) return arc(0, 0);
    if (t < 2 * kUnit) return arc(1.5f * kUnit, 0.75f);
    if (t < 2.5f * kUnit) return arc(2.25f * kUnit, 0.9375f);
    return arc(2.625f * kUnit, 0.984375f);
}

/// The "in" form of a curve, from which "out" and "in-out" follow by mirroring.
struct Family {
    std::string_view name;
    float (*in)(float);
};

/// In the order of `Ease`.
constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return t == 0 ? 0 : std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(std::max(1 - t * t, 0.0f)); }},
    {"Elastic", Elastic},
    {"Back", [](float t) { return Back(t, kOvershoot); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

float InOut(float (*in)(float), float t) {
    // Two half-size copies, the second turned round: `InOutQuad` gives 0.125 at 0.25 and 0.875 at
    // 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    // These two are not their "in" form mirrored: one keeps swinging outside 0 to 1, one overshoots more.
    if (ease == Ease::InOutSine) return (1 - std::cos(t * kPi)) / 2;
    if (ease == Ease::InOutBack) return InOut([](float x) { return Back(x, kOvershoot * 1.525f); }, t);

    // `OutCubic` is 8, so its index is 7: 7 / 3 picks family 2, "Cubic", and 7 % 3 picks form 1,
    // "Out".
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / kForms.size()).in;
    switch (index % kForms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return InOut(in, t);
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int value = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            // `value` counts along with the names, from 1 since `Linear` is 0: "OutQuad" is found
            // at 5. The match is exact, case included.
            if (name == std::string(form).append(family.name)) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

}  // namespace glimmora
