/*
 * Adds single notes to a signal. Play builds the note in a buffer of its own from the instrument's
 * partials, then shapes it with attack and release ramps and mixes it in, so notes already there
 * keep their sound.
 */
#include "instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmora::sounds {
namespace {

// Higher partials only make the top notes shrill.
constexpr double kHighestPartialHertz = 9'000.0;

// A damped resonator gives a decaying sine for two multiplications a sample, far cheaper than sin and exp.
void AddPartial(Signal& tone, const Partial& partial, double hertz) {
    const double angle = 2.0 * std::numbers::pi * hertz / kSampleRate;
    // The factor per sample: multiplied up over decaySeconds it comes to 1/e.
    const double damping = std::exp(-1.0 / (partial.decaySeconds * kSampleRate));
    const double nextWeight = 2.0 * damping * std::cos(angle);
    const double currentWeight = damping * damping;

    // The first two values of a sine that starts at zero and shrinks by damping each sample; the
    // recurrence yields every later one from the two before it.
    double current = 0.0;
    double next = partial.level * damping * std::sin(angle);
    for (double& sample : tone) {
        sample += current;
        const double afterNext = nextWeight * next - currentWeight * current;
        current = next;
        next = afterNext;
    }
}

}  // namespace

void Play(Signal& signal, const Instrument& instrument, Pitch pitch, const Stroke& stroke) {
    const std::size_t start = SampleCount(stroke.startSeconds);
    const std::size_t attack = SampleCount(instrument.attackSeconds);
    const std::size_t release = SampleCount(instrument.releaseSeconds);
    const std::size_t length = SampleCount(stroke.heldSeconds) + release;

    Signal tone(length);
    for (const Partial& partial : instrument.partials) {
        const double hertz = pitch.Hertz() * partial.ratio;
        if (hertz <= kHighestPartialHertz) {
            AddPartial(tone, partial, hertz);
        }
    }

    // Grows only: a short note must not cut off a longer one mixed in before.
    signal.resize(std::max(signal.size(), start + length));
    for (std::size_t i = 0; i < length; ++i) {
        signal[start + i] += tone[i] * stroke.level * Ramp(i, attack) * Ramp(length - 1 - i, release);
    }
}

}  // namespace glimmora::sounds
