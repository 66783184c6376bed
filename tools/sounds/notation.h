#pragma once

#include <string_view>
#include <vector>

namespace glimmora::sounds {

/// A note of the C major scale. No other note can be expressed, so every effect fits over the music.
class Pitch {
public:
    /// Reads a name such as "C4" (middle C); throws std::invalid_argument for anything else.
    static Pitch Parse(std::string_view name);

    /// The pitch that many scale degrees higher: 2 is a third, 4 a fifth, 7 an octave.
    [[nodiscard]] Pitch Up(int degrees) const { return Pitch(_degreesAboveC0 + degrees); }

    [[nodiscard]] double Hertz() const;

private:
    explicit Pitch(int degreesAboveC0) : _degreesAboveC0(degreesAboveC0) {}

    int _degreesAboveC0;
};

/// A note of a phrase, timed in steps.
struct Note {
    Pitch pitch;
    int start;
    int length;
};

/// A line of single notes on a grid of equal steps.
struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads one blank-separated token per step: a pitch name starts a note, "-" holds it and "." is a rest.
/// Throws std::invalid_argument for anything else.
Phrase ParsePhrase(std::string_view text);

}  // namespace glimmora::sounds
