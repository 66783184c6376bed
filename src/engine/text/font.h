#pragma once

#include <string_view>

namespace glimmora {

class FontStack;

/// An order in which to try the installed typefaces; cheap to copy and compare. Whatever the font, a
/// character that its own typeface lacks comes from another one of the game's. Needs no GL.
class Font {
public:
    /// The game's usual type, Manrope ExtraBold.
    Font() = default;
    /// Reads the resource `<name>.json`, as for "SpecialFonts/Japanese". Throws `ResourceError`.
    static Font Load(std::string_view name);

    /// Whether every character of a plain text can be shown.
    bool HasGlyphs(std::string_view text) const;

    /// For text layout.
    FontStack& Stack() const;

    bool operator==(const Font&) const = default;

private:
    FontStack* _stack = nullptr;
};

}  // namespace glimmora
