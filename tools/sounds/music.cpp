/*
 * Writes out three pieces of music as data for the arranger. Each function gives its melody by
 * bars, one symbol per step, and orders the parts as opening, theme, middle, theme and close. Each
 * bar must have as many symbols as the piece's figure has entries, or Render throws.
 */
#include "music.h"

#include "orchestra.h"

namespace glimmora::sounds {
namespace {

// An unhurried walk in four time.
Piece EveningHills() {
    // Two bars of accompaniment; C5 D5 at the end is the upbeat to the theme.
    const std::vector<Bar> opening{
        {"C3", ".  .  .  .  .  .  .  ."},
        {"F2", ".  .  .  .  .  .  C5 D5"},
    };
    const std::vector<Bar> theme{
        {"C3", "E5 -  -  G5 D5 -  C5 -"}, {"A2", "E5 -  -  -  .  A4 C5 D5"}, {"F2", "C5 -  -  A4 G5 -  F5 -"},
        {"G2", "D5 -  -  -  -  -  .  ."}, {"C3", "E5 -  -  G5 A5 -  G5 -"},  {"F2", "C5 -  -  D5 F5 -  A4 -"},
        {"G2", "B4 -  D5 -  E5 -  D5 -"}, {"C3", "C5 -  -  -  -  -  .  ."},
    };
    // Its last bar ends on the opening's C5 D5, so the theme comes back with the same upbeat.
    const std::vector<Bar> middle{
        {"F2", "A5 -  -  G5 F5 -  C5 -"},
        {"C3", "G5 -  -  -  E5 -  .  ."},
        {"D3", "F5 -  -  E5 D5 -  A4 -"},
        {"G2", "B4 -  -  -  G4 -  C5 D5"},
    };
    const std::vector<Bar> close{
        {"F2", "A4 -  C5 -  G5 -  F5 -"},
        {"G2", "D5 -  -  -  B4 -  D5 -"},
        {"C3", "C5 -  -  -  -  -  -  -"},
    };
    // Over C3 the figure runs G3 C4 E4 C4 D4 C4 E4 C4, where the 8 is the one note outside the
    // triad. The 25 bars take 80 s at 3.2 s each, and the slowing adds about 2.2 s.
    return {
        .name = "Music1",
        .stepSeconds = 0.4,
        .lead = kPiano,
        .accompaniment = kHarp,
        .figure = {4, 7, 9, 7, 8, 7, 9, 7},
        .sections = {{opening, 0.7}, {theme, 0.85}, {middle, 1.0}, {theme, 0.9}, {close, 0.7}},
    };
}

// A slow waltz for a music box.
Piece Fireflies() {
    const std::vector<Bar> opening{
        {"F2", ".  .  .  .  .  ."},
        {"G2", ".  .  .  .  .  ."},
    };
    const std::vector<Bar> theme{
        {"C3", "G5 -  -  E6 D6 C6"}, {"E2", "B5 -  -  -  G5 -"},  {"F2", "A5 -  -  C6 G5 F5"},
        {"C3", "E5 -  -  -  .  ."},  {"D3", "F5 -  A5 -  E6 D6"}, {"A2", "C6 -  -  -  E5 -"},
        {"F2", "A5 -  G5 F5 A5 -"},  {"G2", "G5 -  -  -  .  ."},
    };
    const std::vector<Bar> middle{
        {"A2", "E6 -  C6 -  A5 B5"}, {"E2", "G5 -  -  -  B5 -"}, {"F2", "C6 -  A5 -  F5 G5"},
        {"C3", "E5 -  -  -  G5 -"},  {"D3", "A5 -  -  F5 D6 -"}, {"A2", "C6 -  -  A5 E6 -"},
        {"F2", "F6 -  E6 -  C6 A5"}, {"G2", "D6 -  -  -  .  ."},
    };
    // With four bars the slowing sets in at the second, on D3, and the closing C6 is held for 2.97
    // s.
    const std::vector<Bar> close{
        {"F2", "A5 -  -  C6 G5 F5"},
        {"D3", "A5 -  -  -  F5 -"},
        {"G2", "D5 -  G5 -  B5 -"},
        {"C3", "C6 -  -  -  -  -"},
    };
    // Six entries make six steps to the bar, 1.98 s at full pace. The 11 is the fifth again, an
    // octave above the 4.
    return {
        .name = "Music2",
        .stepSeconds = 0.33,
        .lead = kCelesta,
        .accompaniment = kPiano,
        .figure = {7, 9, 11, 9, 7, 4},
        .sections = {{opening, 0.7}, {theme, 0.85}, {middle, 1.0}, {theme, 0.9}, {close, 0.7}},
    };
}

// A lullaby of long notes in the relative minor.
Piece StillWater() {
    const std::vector<Bar> opening{
        {"A2", ".  .  .  .  .  .  .  ."},
    };
    const std::vector<Bar> theme{
        {"A2", "A4 -  -  -  E5 -  -  D5"}, {"F2", "C5 -  -  -  -  -  A4 C5"},
        {"C3", "G5 -  -  -  E5 -  D5 C5"}, {"G2", "D5 -  -  -  -  -  .  ."},
        {"D3", "F5 -  -  E5 D5 -  A4 -"},  {"E2", "B4 -  -  -  G4 -  B4 -"},
        {"A2", "A4 -  -  -  -  -  .  ."},
    };
    // The melody enters two steps late, after the two rests that end the theme.
    const std::vector<Bar> middle{
        {"F2", ".  .  C5 F5 A5 -  -  G5"},
        {"C3", "E5 -  -  -  G5 -  -  -"},
        {"D3", "A5 -  -  F5 E5 -  D5 -"},
        {"E2", "E5 -  -  -  B4 -  .  ."},
    };
    const std::vector<Bar> close{
        {"F2", "C5 -  -  -  A4 -  C5 -"},
        {"G2", "D5 -  -  -  B4 -  G4 -"},
        {"A2", "A4 -  -  -  -  -  -  -"},
    };
    return {
        .name = "Music3",
        .stepSeconds = 0.46,
        .lead = kFlute,
        .accompaniment = kHarp,
        .figure = {7, 4, 9, 11, 4, 7, 11, 9},
        .sections = {{opening, 0.7}, {theme, 0.85}, {middle, 1.0}, {theme, 0.9}, {close, 0.7}},
    };
}

}  // namespace

// The names refer to string literals, so they stay valid in the returned copies.
std::vector<Piece> Playlist() {
    return {EveningHills(), Fireflies(), StillWater()};
}

}  // namespace glimmora::sounds
