#pragma once

#include "instrument.h"

namespace glimmora::sounds {

inline constexpr Partial kWoodBlockPartials[] = {{1.0, 1.0, 0.018}, {2.4, 0.25, 0.007}};
inline constexpr Instrument kWoodBlock{kWoodBlockPartials, /*attack*/ 0.002, /*release*/ 0.03};

inline constexpr Partial kMarimbaPartials[] = {{1.0, 1.0, 0.11}, {2.0, 0.15, 0.06}, {4.0, 0.16, 0.025}};
inline constexpr Instrument kMarimba{kMarimbaPartials, /*attack*/ 0.004, /*release*/ 0.12};

// The partials off the harmonic series are what make it sound like metal.
inline constexpr Partial kChimePartials[] = {{1.0, 1.0, 0.16}, {2.76, 0.18, 0.06}, {5.4, 0.05, 0.025}};
inline constexpr Instrument kChime{kChimePartials, /*attack*/ 0.003, /*release*/ 0.25};

inline constexpr Partial kCelestaPartials[] = {{1.0, 1.0, 0.8}, {2.0, 0.2, 0.4}, {4.0, 0.08, 0.12}};
inline constexpr Instrument kCelesta{kCelestaPartials, /*attack*/ 0.005, /*release*/ 0.5};

inline constexpr Partial kHarpPartials[] = {
    {1.0, 1.0, 0.7}, {2.0, 0.4, 0.35}, {3.0, 0.16, 0.2}, {4.0, 0.06, 0.1}};
inline constexpr Instrument kHarp{kHarpPartials, /*attack*/ 0.006, /*release*/ 0.45};

inline constexpr Partial kPianoPartials[] = {
    {1.0, 1.0, 1.4}, {2.001, 0.35, 0.9}, {3.004, 0.12, 0.5}, {4.01, 0.05, 0.3}};
inline constexpr Instrument kPiano{kPianoPartials, /*attack*/ 0.01, /*release*/ 0.35};

inline constexpr Partial kFlutePartials[] = {{1.0, 0.7, 3.5}, {2.0, 0.14, 2.5}, {3.0, 0.05, 1.5}};
inline constexpr Instrument kFlute{kFlutePartials, /*attack*/ 0.08, /*release*/ 0.22};

// The slightly detuned pair beats slowly, which keeps a held chord alive.
inline constexpr Partial kPadPartials[] = {{0.999, 0.7, 6.0}, {1.002, 0.3, 6.0}, {2.0, 0.15, 4.0}};
inline constexpr Instrument kPad{kPadPartials, /*attack*/ 0.7, /*release*/ 0.8};

// Strong overtones carry the line on speakers too small for the fundamental.
inline constexpr Partial kBassPartials[] = {{1.0, 1.0, 1.8}, {2.0, 0.45, 1.2}, {3.0, 0.15, 0.7}};
inline constexpr Instrument kBass{kBassPartials, /*attack*/ 0.025, /*release*/ 0.3};

}  // namespace glimmora::sounds
