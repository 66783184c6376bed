#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/raster/bitmap.h"

namespace glimmora {

/// One installed font file. It is not looked for or opened until a character is asked of it. Lengths are in
/// ems. Main thread only.
class Typeface {
public:
    struct Description {
        std::string family;
        std::string style;
        /// Widens the strokes on each side, for a face that is lighter than the others.
        float thickening = 0;
        /// Raises the glyphs, for a face that sits lower than the others.
        float lift = 0;
        /// Added to each space, for a face whose words run together.
        float wordSpacing = 0;
    };
    struct Glyph {
        /// 0 is the box that stands for a missing character.
        int id;
        /// Where its characters start in the text.
        std::size_t cluster;
        float advance;
        Vec2 offset;
    };

    explicit Typeface(Description description);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    const Description& Described() const { return _description; }
    bool IsInstalled();
    /// False for every character when the face is not installed.
    bool Has(char32_t character);

    /// The face must be installed for these two.
    std::vector<Glyph> Shape(std::u16string_view text);
    /// With `size` pixels to the em, its outline pushed out by `growth`, and the pen `shift` pixels right of
    /// a pixel's corner.
    Bitmap Rasterize(int glyph, float size, float growth, float shift);

private:
    struct Handles;

    Description _description;
    bool _sought = false;
    std::unique_ptr<Handles> _handles;
};

}  // namespace glimmora
