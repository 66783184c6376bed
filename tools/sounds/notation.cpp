/*
 * Turns the text of a melody into timed notes, and note names into frequencies. ParsePhrase walks
 * the tokens once, using the running step count as its clock, and leaves each name to
 * Pitch::Parse. A pitch is kept as a count of scale degrees, which becomes semitones only in
 * Hertz.
 */
#include "notation.h"

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace glimmora::sounds {
namespace {

constexpr std::string_view kLetters = "CDEFGAB";
// Indexed by the same degree as kLetters, so both must keep one order.
constexpr std::array kSemitonesAboveC{0, 2, 4, 5, 7, 9, 11};
constexpr int kDegreesPerOctave = 7;
constexpr double kSemitonesPerOctave = 12.0;
constexpr double kC0Hertz = 16.351598;

// False after a rest, since the last note then ends before the current step.
bool EndsOnNote(const Phrase& phrase) {
    return !phrase.notes.empty() && phrase.notes.back().start + phrase.notes.back().length == phrase.steps;
}

}  // namespace

Pitch Pitch::Parse(std::string_view name) {
    if (name.size() != 2 || kLetters.find(name[0]) == kLetters.npos || name[1] < '0' || name[1] > '8') {
        throw std::invalid_argument("'" + std::string(name) + "' is not a note of C major");
    }
    const int octave = name[1] - '0';
    return Pitch(octave * kDegreesPerOctave + static_cast<int>(kLetters.find(name[0])));
}

double Pitch::Hertz() const {
    const int octave = _degreesAboveC0 / kDegreesPerOctave;
    // A4 is degree 33: octave 4, remainder 5, so 9 semitones and about 440 Hz.
    const int semitones = kSemitonesAboveC.at(static_cast<std::size_t>(_degreesAboveC0 % kDegreesPerOctave));
    return kC0Hertz * std::exp2(octave + semitones / kSemitonesPerOctave);
}

Phrase ParsePhrase(std::string_view text) {
    Phrase phrase;
    std::istringstream tokens{std::string(text)};
    for (std::string token; tokens >> token; ++phrase.steps) {
        if (token == "-") {
            if (!EndsOnNote(phrase)) {
                throw std::invalid_argument("a hold follows no note in '" + std::string(text) + "'");
            }
            ++phrase.notes.back().length;
        } else if (token != ".") {
            phrase.notes.push_back({.pitch = Pitch::Parse(token), .start = phrase.steps, .length = 1});
        }
    }
    return phrase;
}

}  // namespace glimmora::sounds
