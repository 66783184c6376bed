/*
 * Holds the recipes for the game's sound effects and renders them. Render mixes a recipe's layers
 * into one signal, all starting at time zero, then gives it the chosen ending: left as it is,
 * echoed and faded, or folded into a loop. Scaling to the recipe's peak comes last.
 */
#include "effects.h"

#include <algorithm>
#include <utility>

#include "orchestra.h"
#include "reverb.h"

namespace glimmora::sounds {
namespace {

constexpr Room kSmallRoom{.tailSeconds = 0.35, .wetLevel = 0.4};
constexpr double kEchoFadeSeconds = 0.2;

// Cuts the signal to one period; what rings past the end is heard at the start of the next repeat.
Signal WrapAround(const Signal& signal, std::size_t period) {
    // Starts as silence. With a period of 1,000 samples, sample 1,003 is added to sample 3, so a
    // ringing tail blends with the loop's opening in place of being cut.
    Signal loop(period);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        loop[i % period] += signal[i];
    }
    return loop;
}

}  // namespace

// Each recipe gives name, seconds per step, peak, ending and layers, whose level is 1.0 when left
// out. Layers run on the same steps: GoodWord's chime waits two steps of 0.07 s and joins the
// marimba's third note at 0.14 s.
std::vector<Effect> Effects() {
    using enum Ending;
    // Peaks allow for the volume the game plays each effect at: Victory and the found words are turned far
    // down there, while Button and Letter are heard all the time and must stay in the background.
    return {
        {"Button", 0.025, 0.3, Dry, {{kWoodBlock, "G4 C5"}}},
        {"Coins", 0.05, 0.45, Ringing, {{kChime, "G6 E6 A6 G6 C7 -"}}},
        {"Letter", 0.02, 0.2, Dry, {{kWoodBlock, "G5"}, {kMarimba, "G5", 0.3}}},
        {"GoodWord", 0.07, 0.65, Ringing, {{kMarimba, "G5 A5 D6 -"}, {kChime, ". . G6", 0.4}}},
        {"GoodWordGeneric", 0.07, 0.75, Ringing, {{kMarimba, "E5 G5 C6 -"}, {kChime, ". . E6", 0.4}}},
        {"BadWord", 0.1, 0.3, Dry, {{kMarimba, "E4 D4"}, {kMarimba, "A3 A3", 0.5}}},
        {"Hint", 0.1, 0.35, Ringing, {{kCelesta, "A5 E6"}}},
        {"Simplify", 0.045, 0.35, Ringing, {{kHarp, "E6 D6 C6 A5 G5 E5 C5"}}},
        {"Reveal", 0.05, 0.4, Ringing, {{kHarp, "C5 E5 G5 A5 C6 D6"}, {kChime, ". . . . . . G6 -", 0.8}}},
        {"MenuOpen", 0.05, 0.3, Dry, {{kMarimba, "C5 G5"}}},
        {"Victory",
         0.11,
         0.85,
         Ringing,
         {{kCelesta, "E5 G5 C6 A5 -  C6 D6 -  E6 - - - -"},
          {kPiano, "G4 -  -  A4 -  -  B4 -  C5 - - - -", 0.6},
          {kPiano, "C4 -  -  F4 -  -  G4 -  G4 - - - -", 0.6}}},
        {"FindHiddenWord",
         0.08,
         0.42,
         Ringing,
         {{kCelesta, "A5 C6 E6 D6 G6 -"}, {kHarp, "F4 - - G4 C5 -", 0.6}}},
        {"LuckyWheelSpinning", 0.045, 0.25, Looping, {{kWoodBlock, "C6 . G5 . A5 . G5 ."}}},
        {"ShowLuckyWheel",
         0.07,
         0.4,
         Ringing,
         {{kMarimba, "G4 C5 A4 D5 C5 E5 G5 -"}, {kCelesta, ". . . . . . D6 -", 0.6}}},
        {"ShowPrice",
         0.08,
         0.45,
         Ringing,
         {{kCelesta, "G5 - C6 - - - -"},
          {kHarp, "D5 - E5 - - - -", 0.7},
          {kChime, ". . . E6 G6 A6 C7", 0.4}}},
    };
}

Clip Render(const Effect& effect) {
    const double step = effect.stepSeconds;
    Signal signal;
    int steps = 0;
    for (const Layer& layer : effect.layers) {
        const Phrase phrase = ParsePhrase(layer.phrase);
        for (const Note& note : phrase.notes) {
            Play(signal, layer.instrument, note.pitch, {note.start * step, note.length * step, layer.level});
        }
        // Layers sound together, so the longest one sets the length. LuckyWheelSpinning has 8
        // steps of 0.045 s and repeats every 0.36 s.
        steps = std::max(steps, phrase.steps);
    }

    Clip clip;
    switch (effect.ending) {
        case Ending::Dry: clip.channels.push_back(std::move(signal)); break;
        case Ending::Ringing:
            clip.channels.push_back(Reverberate(std::move(signal), kSmallRoom));
            FadeOut(clip, kEchoFadeSeconds);
            break;
        // No fade here, since it would leave a dip at the end of each repeat.
        case Ending::Looping: clip.channels.push_back(WrapAround(signal, SampleCount(steps * step))); break;
    }
    // Done after the echo or the folding, as both can change the loudest sample.
    Normalise(clip, effect.peak);
    return clip;
}

}  // namespace glimmora::sounds
