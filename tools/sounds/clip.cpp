/*
 * Shapes finished clips: Ramp gives the curve that FadeOut runs backwards from the end, and
 * Normalise applies one gain to all channels, which keeps their balance.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>

namespace glimmora::sounds {

double Ramp(std::size_t position, std::size_t length) {
    // Also catches a length of 0, which would divide by zero below.
    if (position >= length) {
        return 1.0;
    }
    const double progress = static_cast<double>(position) / static_cast<double>(length);
    // The curve is flat at both ends: a quarter of the way gives 0.156, half gives 0.5.
    return progress * progress * (3.0 - 2.0 * progress);
}

void Normalise(Clip& clip, double peak) {
    double loudest = 0.0;
    for (const Signal& channel : clip.channels) {
        for (const double sample : channel) {
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    if (loudest == 0.0) {
        return;
    }
    const double gain = peak / loudest;
    for (Signal& channel : clip.channels) {
        for (double& sample : channel) {
            sample *= gain;
        }
    }
}

void FadeOut(Clip& clip, double seconds) {
    for (Signal& channel : clip.channels) {
        const std::size_t length = std::min(SampleCount(seconds), channel.size());
        for (std::size_t fromEnd = 0; fromEnd < length; ++fromEnd) {
            // A fromEnd of 0 is the last sample, which Ramp takes to exactly 0.
            channel[channel.size() - 1 - fromEnd] *= Ramp(fromEnd, length);
        }
    }
}

}  // namespace glimmora::sounds
