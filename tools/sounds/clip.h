#pragma once

#include <cstddef>
#include <vector>

namespace glimmora::sounds {

inline constexpr int kSampleRate = 44'100;

/// The samples of one channel; full scale is -1 to 1.
using Signal = std::vector<double>;

constexpr std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// A gain that rises smoothly from 0 to 1 over `length` samples and then stays there.
double Ramp(std::size_t position, std::size_t length);

/// A finished sound: one or more channels of the same length.
struct Clip {
    std::vector<Signal> channels;
};

/// Scales the clip so that its loudest sample reaches `peak`.
void Normalise(Clip& clip, double peak);

/// Fades the clip's last `seconds` down to silence.
void FadeOut(Clip& clip, double seconds);

}  // namespace glimmora::sounds
