#pragma once

#include <string>
#include <string_view>

#include "engine/animation/curve.h"

/// The bonus words of a quest level, which the list shows only as a pattern and which pay when found.
namespace glimmora::HiddenWords {

/// Up to this player level there are none. After so many levels in a row without any, the chance is highest.
inline constexpr int kMaxConsLvlWithoutHiddWords = 10;

/// How many the level being played still hides. The first visit draws the number, with a chance read from the
/// curve, and notes it in the records without saving them.
int CountForLevel(const Curve& hiddenWordsCurve);

bool CanHide(std::string_view word);
/// Its first letter, and a sprite for each of the others.
std::string PatternOf(std::string_view word);

/// Takes one off the level's number, and pays and saves the word's coins.
void Pay(std::string_view word);

}  // namespace glimmora::HiddenWords
