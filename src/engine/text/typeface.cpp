/*
 * Finds a font file by family and style through Fontconfig, shapes text with HarfBuzz and renders
 * single glyphs with FreeType. The search runs at the first question about the face or a
 * character, and its outcome is kept for good. Shaping and rasterising use the opened handles
 * unchecked, so that question must come first. Both libraries open the same file, which is why a
 * glyph id from shaping can be handed to rasterising.
 */
#include "engine/text/typeface.h"

#include <optional>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/log.h"

namespace glimmora {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
/// Owns a handle of a C library.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

/// Up to so many pixels to the em, horizontal strokes are moved onto whole pixels.
constexpr float kMaxHintedSize = 48;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

const FcChar8* ToFontconfig(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// Lists rather than matches, because a match gives some other font in place of a missing one.
std::optional<std::string> FindFile(const Typeface::Description& face) {
    // Loaded once, at the first search, and shared by all typefaces.
    static const Owned<FcConfig*, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern*, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, ToFontconfig(face.family));
    FcPatternAddString(pattern.get(), FC_STYLE, ToFontconfig(face.style));
    // Only the first face of a file will do, because `Open` asks both libraries for face 0.
    FcPatternAddInteger(pattern.get(), FC_INDEX, 0);
    const Owned<FcObjectSet*, FcObjectSetDestroy> wanted(FcObjectSetCreate());
    FcObjectSetAdd(wanted.get(), FC_FILE);
    const Owned<FcFontSet*, FcFontSetDestroy> fonts(FcFontList(config.get(), pattern.get(), wanted.get()));

    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 ||
        FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // The characters belong to `fonts`, so they are copied into the result before that set is
    // freed.
    return reinterpret_cast<const char*>(file);
}

// Turns the rows over, since FreeType's start at the top and a `Bitmap`'s at the bottom: of 12
// rows, y = 0 reads row 11. The offset becomes that of the lower left corner, so a top 10 above
// the baseline gives 10 - 12 = -2.
Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    Bitmap bitmap(IVec2(glyph.bitmap.width, glyph.bitmap.rows));
    bitmap.offset = Vec2(glyph.left, glyph.top - bitmap.size.y);
    for (int y = 0; y < bitmap.size.y && bitmap.size.x > 0; ++y) {
        const std::uint8_t* row =
            glyph.bitmap.buffer + std::ptrdiff_t{bitmap.size.y - 1 - y} * glyph.bitmap.pitch;
        std::transform(row, row + bitmap.size.x, &bitmap.At(0, y), Pixel::White);
    }
    return bitmap;
}

}  // namespace

struct Typeface::Handles {
    /// Null when the file is no font.
    static std::unique_ptr<Handles> Open(const std::string& file) {
        auto handles = std::make_unique<Handles>();
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return nullptr;
        handles->library.reset(library);
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) != 0) return nullptr;
        handles->stroker.reset(stroker);
        if (FT_New_Face(library, file.c_str(), 0, &handles->face) != 0) return nullptr;

        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so
        // these two owners may let go on return.
        const Owned<hb_blob_t*, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        // The scale stays at its default, the face's units per em, which is why `Shape` divides by
        // that number.
        handles->shaper.reset(hb_font_create(tables.get()));
        return handles;
    }

    // Members are destroyed in reverse order, so the stroker goes before the library, which then
    // closes the face.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    /// Belongs to the library.
    FT_Face face = nullptr;
    // The size last set on the face, in 64ths of a pixel; 0 before the first.
    FT_Pos faceSize = 0;
    Owned<hb_font_t*, hb_font_destroy> shaper;
    Owned<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typeface::Typeface(Description description) : _description(std::move(description)) {}

Typeface::~Typeface() = default;

bool Typeface::IsInstalled() {
    // Marked before the search, so a missing font is sought and warned about once, and one
    // installed later goes unnoticed.
    if (!_sought) {
        _sought = true;
        if (const auto file = FindFile(_description)) _handles = Handles::Open(*file);
        if (!_handles)
            Log::Warning("The font {} {} is not installed", _description.family, _description.style);
    }
    return _handles != nullptr;
}

bool Typeface::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return IsInstalled() && hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u16string_view text) {
    // Every letter stays a letter of its own, as a player who spells words expects.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                        HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = _handles->buffer.get();
    const auto length = static_cast<int>(text.size());
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would be that of the process, and letter forms would vary with it.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper.get(), buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = _handles->face->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // Clusters count UTF-16 units, so they index `text` directly. With 1000 units to the em, a
        // space 250 wide and a word spacing of 0.05 advance by 0.3.
        const float spacing = text[infos[i].cluster] == u' ' ? _description.wordSpacing : 0;
        glyphs.push_back(
            {static_cast<int>(infos[i].codepoint), infos[i].cluster,
             static_cast<float>(positions[i].x_advance) / em + spacing,
             Vec2(positions[i].x_offset, positions[i].y_offset) / em + Vec2(0, _description.lift)});
    }
    return glyphs;
}

Bitmap Typeface::Rasterize(int glyph, float size, float growth, float shift) {
    FT_Face face = _handles->face;
    if (_handles->faceSize != ToFixed(size)) {
        // Without a resolution FreeType assumes 72 dots to the inch, which makes a point a pixel:
        // 12.5 pixels are passed as 800. The size is recorded only on success, so a failure is
        // tried again.
        if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0) return {};
        _handles->faceSize = ToFixed(size);
    }
    const float outset = (growth + _description.thickening) * size;
    const FT_Int32 hinting = size <= kMaxHintedSize ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // Embedded bitmaps are refused because the shift and the stroker need an outline. Light
    // hinting moves points only vertically, so it leaves the horizontal shift alone.
    if (FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_BITMAP | hinting) != 0) return {};
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);

    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(face->glyph, &image) != 0) return {};
    if (ToFixed(outset) > 0) {
        FT_Stroker stroker = _handles->stroker.get();
        FT_Stroker_Set(stroker, ToFixed(outset), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the outline, which gives a filled letter grown by `outset` and
        // not a hollow line around it.
        FT_Glyph_StrokeBorder(&image, stroker, /*inside=*/false, /*destroy=*/true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Owned only now, because rendering swaps `image` for a new glyph. After a failure it is still
    // the outline, which is freed just the same.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(image);
    if (!rendered) return {};
    Bitmap bitmap = ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(image));
    // The offset counts from the pen, not from the pixel's corner: a left edge at 1 with a shift
    // of 0.25 lies at 0.75.
    bitmap.offset.x -= shift;
    return bitmap;
}

}  // namespace glimmora
