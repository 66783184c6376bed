/*
 * Finds a typeface for each character by trying a list of faces in order. Faces and stacks are
 * made on first request, kept in static containers and shared from then on.
 */
#include "engine/text/font_stack.h"

#include <array>
#include <list>
#include <map>

#include "engine/platform/resources.h"

namespace glimmora {
namespace {

const auto& GameFaces() {
    // The order matters: it is the order of fallback, and the first entry is the default.
    static const std::array<Typeface::Description, 4> faces{{
        {.family = "Manrope", .style = "ExtraBold", .wordSpacing = 0.07f},
        {"M PLUS 2", "Bold"},
        {.family = "NanumSquareRound", .style = "Bold", .thickening = 0.012f, .lift = 0.03f},
        {"DejaVu Sans", "Bold"},
    }};
    return faces;
}

Typeface& FaceNamed(const std::string& family, const std::string& style) {
    // A list, because stacks keep pointers to its elements and adding to it does not move them.
    static std::list<Typeface> faces(GameFaces().begin(), GameFaces().end());
    for (Typeface& face : faces) {
        if (face.Described().family == family && face.Described().style == style) return face;
    }
    return faces.emplace_back(Typeface::Description{family, style});
}

}  // namespace

FontStack& FontStack::Default() {
    static FontStack& stack = Preferring(GameFaces().front().family, GameFaces().front().style);
    return stack;
}

FontStack& FontStack::Preferring(const std::string& family, const std::string& style) {
    static std::map<const Typeface*, FontStack> stacks;
    Typeface& preferred = FaceNamed(family, style);
    // The address can serve as the key because `FaceNamed` returns the same object for the same
    // family and style.
    FontStack& stack = stacks[&preferred];
    if (stack._faces.empty()) {
        stack._faces.push_back(&preferred);
        // The preferred face may come up again here, which only repeats a failed try.
        for (const auto& fallback : GameFaces())
            stack._faces.push_back(&FaceNamed(fallback.family, fallback.style));
    }
    return stack;
}

Typeface& FontStack::FaceFor(char32_t character) const {
    for (Typeface* face : _faces) {
        if (face->Has(character)) return *face;
    }
    // A face without the character is still useful: shaping then yields glyph 0, which `Shape`
    // counts as missing.
    for (Typeface* face : _faces) {
        if (face->IsInstalled()) return *face;
    }
    throw ResourceError("None of the game's fonts is installed; it needs " + GameFaces().front().family);
}

}  // namespace glimmora
