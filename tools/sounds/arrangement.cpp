/*
 * Turns a written piece into a stereo clip. Render counts the bars, then an Ensemble mixes melody,
 * chord and figure bar by bar into one mono signal, moving its start time on after each bar. That
 * one mix goes through two slightly different halls to make the left and right channels, and is
 * then faded and scaled.
 */
#include "arrangement.h"

#include <array>
#include <stdexcept>
#include <string>

#include "orchestra.h"
#include "reverb.h"

namespace glimmora::sounds {
namespace {

// Shares of the section's level, against 1.0 for a melody note on the first step. Normalise sets
// the final loudness, so these settle the balance between the voices.
constexpr double kBassLevel = 0.36;
constexpr double kPadLevel = 0.1;
constexpr double kFigureLevel = 0.28;
constexpr double kOffBeatLevel = 0.8;
constexpr double kPeak = 0.6;

// The fifth, the octave and the tenth: an open voicing stays clear this low down.
constexpr std::array kPadDegrees{4, 7, 9};
// Half a step longer than the gap to the next note, so the figure's notes overlap.
constexpr double kFigureHeldSteps = 1.5;

// How much longer each of the last bars lasts, from the closing one backwards.
constexpr std::array kSlowing{1.5, 1.15, 1.05};
constexpr double kFadeSeconds = 4.0;

constexpr Room kHallLeft{.tailSeconds = 2.0, .wetLevel = 0.5, .size = 1.0};
constexpr Room kHallRight{.tailSeconds = 2.0, .wetLevel = 0.5, .size = 1.07};

/// Plays the bars of a piece one after another.
class Ensemble {
public:
    explicit Ensemble(const Piece& piece) : _piece(piece) {}

    void PlayBar(const Bar& bar, double level, std::size_t barsLeft) {
        // With steps of 0.4 s the last three bars use 0.42, 0.46 and 0.6 s; a closing bar of eight
        // steps then lasts 4.8 s.
        const double step = _piece.stepSeconds * (barsLeft < kSlowing.size() ? kSlowing[barsLeft] : 1.0);
        const double barSeconds = step * static_cast<double>(_piece.figure.size());
        const Pitch root = Pitch::Parse(bar.root);

        PlayMelody(bar.melody, step, level);
        PlayChord(root, barSeconds, level);
        if (barsLeft > 0) {
            PlayFigure(root, step, level);
        }
        _barStart += barSeconds;
    }

    [[nodiscard]] const Signal& Mix() const { return _mix; }

private:
    void PlayMelody(std::string_view melody, double step, double level) {
        const Phrase phrase = ParsePhrase(melody);
        // A longer melody would run into the next bar and a shorter one leave a gap, so the count
        // must match exactly, rests included.
        if (phrase.steps != std::ssize(_piece.figure)) {
            throw std::invalid_argument("'" + std::string(melody) + "' does not fit the bars of " +
                                        std::string(_piece.name));
        }
        for (const Note& note : phrase.notes) {
            const double accent = note.start == 0 ? 1.0 : kOffBeatLevel;
            Play(_mix, _piece.lead, note.pitch,
                 {_barStart + note.start * step, note.length * step, level * accent});
        }
    }

    void PlayChord(Pitch root, double seconds, double level) {
        Play(_mix, kBass, root, {_barStart, seconds, level * kBassLevel});
        for (const int degrees : kPadDegrees) {
            Play(_mix, kPad, root.Up(degrees), {_barStart, seconds, level * kPadLevel});
        }
    }

    void PlayFigure(Pitch root, double step, double level) {
        double start = _barStart;
        for (const int degrees : _piece.figure) {
            Play(_mix, _piece.accompaniment, root.Up(degrees),
                 {start, kFigureHeldSteps * step, level * kFigureLevel});
            start += step;
        }
    }

    // A reference, so the piece must outlive the ensemble.
    const Piece& _piece;
    Signal _mix;
    double _barStart = 0.0;
};

}  // namespace

Clip Render(const Piece& piece) {
    std::size_t barsLeft = 0;
    for (const Section& section : piece.sections) {
        barsLeft += section.bars.size();
    }

    Ensemble ensemble(piece);
    for (const Section& section : piece.sections) {
        for (const Bar& bar : section.bars) {
            // Counting down before the call gives the last bar 0, which picks the longest step and
            // leaves out the figure.
            ensemble.PlayBar(bar, section.level, --barsLeft);
        }
    }

    Clip clip;
    clip.channels.push_back(Reverberate(ensemble.Mix(), kHallLeft));
    clip.channels.push_back(Reverberate(ensemble.Mix(), kHallRight));
    FadeOut(clip, kFadeSeconds);
    Normalise(clip, kPeak);
    return clip;
}

}  // namespace glimmora::sounds
