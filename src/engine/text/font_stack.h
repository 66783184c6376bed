#pragma once

#include <vector>

#include "engine/text/typeface.h"

namespace glimmora {

/// The typefaces that a font tries for each character: its own, and then all the others of the game.
/// Stacks and their faces last for the whole run.
class FontStack {
public:
    static FontStack& Default();
    static FontStack& Preferring(const std::string& family, const std::string& style);

    /// The first face that has the character, or else the first that is installed. Throws `ResourceError`
    /// when none is.
    Typeface& FaceFor(char32_t character) const;

private:
    std::vector<Typeface*> _faces;
};

}  // namespace glimmora
