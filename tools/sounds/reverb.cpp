#include "reverb.h"

#include <array>
#include <cmath>

namespace glimmora::sounds {
namespace {

// No delay is a simple multiple of another, so that the echoes do not pile up into a pitch.
constexpr std::array kEchoSeconds{0.0311, 0.0367, 0.0419, 0.0473, 0.0541, 0.0607};
constexpr std::array kDiffusionSeconds{0.0113, 0.0047};
constexpr double kDiffusionGain = 0.6;
constexpr double kTrebleLoss = 0.35;
constexpr double kMinus60Decibels = 0.001;

// A feedback comb filter whose echoes grow duller with each repeat.
void AddEchoes(Signal& wet, const Signal& dry, double delaySeconds, double tailSeconds) {
    const double feedback = std::pow(kMinus60Decibels, delaySeconds / tailSeconds);
    Signal line(SampleCount(delaySeconds));
    std::size_t tap = 0;
    double dulled = 0.0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        wet[i] += line[tap];
        dulled = (1.0 - kTrebleLoss) * line[tap] + kTrebleLoss * dulled;
        line[tap] = dry[i] + feedback * dulled;
        tap = tap + 1 < line.size() ? tap + 1 : 0;
    }
}

// An all-pass filter, which smears separate echoes into a wash without colouring them.
void Diffuse(Signal& signal, double delaySeconds) {
    Signal line(SampleCount(delaySeconds));
    std::size_t tap = 0;
    for (double& sample : signal) {
        const double delayed = line[tap];
        line[tap] = sample + kDiffusionGain * delayed;
        sample = delayed - kDiffusionGain * line[tap];
        tap = tap + 1 < line.size() ? tap + 1 : 0;
    }
}

}  // namespace

Signal Reverberate(Signal dry, const Room& room) {
    dry.resize(dry.size() + SampleCount(room.tailSeconds));

    Signal wet(dry.size());
    for (const double seconds : kEchoSeconds) {
        AddEchoes(wet, dry, seconds * room.size, room.tailSeconds);
    }
    for (const double seconds : kDiffusionSeconds) {
        Diffuse(wet, seconds * room.size);
    }

    const double gain = room.wetLevel / kEchoSeconds.size();
    for (std::size_t i = 0; i < dry.size(); ++i) {
        dry[i] += gain * wet[i];
    }
    return dry;
}

}  // namespace glimmora::sounds
