#include "engine/text/text_painter.h"

#include "engine/render/paint/pictures.h"
#include "engine/text/typeface.h"

namespace glimmora {
namespace {

/// Small glyphs are rasterised at so many positions within a pixel, which keeps their spacing even.
constexpr int kPhases = 4;
constexpr float kMaxPhasedSize = 64;
/// Sizes are cached in so many steps to a pixel, and growth in so many to an em.
constexpr float kSizeSteps = 8;
constexpr float kGrowthSteps = 256;
constexpr float kMaxRasterSize = 1024;
constexpr float kNegligibleStretch = 0.015f;

Color ColorOf(const TextStyle& style, const TextCoat& coat) {
    if (!style.color) return coat.color;
    return (coat.styled ? *style.color : coat.color).WithAlpha(style.color->a * coat.color.a);
}

/// `pen` is measured from `start`, the start of the line, which lies on a pixel's corner if the painter
/// snaps.
void PaintGlyph(Painter& painter, const ShapedText::Glyph& glyph, float size, Vec2 start, Vec2 pen,
                const TextCoat& coat) {
    const Vec2 scale = painter.Scale();
    const float pixels = size * std::max(scale.x, scale.y);
    if (pixels < 1) return;
    const int growthSteps = RoundToInt(
        (Clamp01(coat.growth / size) + (glyph.style.bold ? ShapedText::kBoldGrowth : 0)) * kGrowthSteps);
    RasterCache::Request request{
        .subject = {glyph.face, glyph.id, growthSteps},
        .size = std::min(std::round(pixels * kSizeSteps) / kSizeSteps, kMaxRasterSize),
        .exact = painter.IsSteady()};
    if (painter.Snaps()) {
        const int phases = pixels <= kMaxPhasedSize ? kPhases : 1;
        const int steps = RoundToInt(pen.x * scale.x * static_cast<float>(phases)) * (kPhases / phases);
        request.phase = (steps % kPhases + kPhases) % kPhases;
        pen = Vec2{static_cast<float>(steps) / kPhases, std::round(pen.y * scale.y)} / scale;
    }
    const Raster raster = painter.Rasters().Get(request, [&](float rasterSize) {
        return glyph.face->Rasterize(glyph.id, rasterSize, static_cast<float>(growthSteps) / kGrowthSteps,
                                     static_cast<float>(request.phase) / kPhases);
    });

    // A raster that all but matches goes on one texel to a pixel, which keeps it crisp.
    const Vec2 stretch = scale * size / raster.size;
    const bool matches = painter.Snaps() && Length(stretch - 1.0f) < kNegligibleStretch;
    const Vec2 unit = matches ? 1.0f / scale : Vec2(size / raster.size);
    painter.Quad({raster.texture}, {start + pen + raster.box.min * unit, start + pen + raster.box.max * unit},
                 raster.uv, painter.Tint(ColorOf(glyph.style, coat)));
}

}  // namespace

void PaintText(Painter& painter, const ShapedText& text, const TextLayout& layout, const Box& block,
               float align, const TextCoat& coat) {
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 start = painter.Snap(
            Vec2{block.min.x + (block.Size().x - line.width) * align, block.max.y - line.baseline});
        // Snapped apart from the line, a shadow keeps its distance wherever the text lies.
        if (coat.offset != Vec2{}) start = painter.Snap(start + coat.offset);
        float x = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = text.glyphs[i];
            const float size = layout.SizeOf(glyph);
            const float advance = glyph.advance * size;
            if (glyph.sprite) {
                const Vec2 center = start + Vec2{x + advance / 2, TextLayout::kMiddle * size};
                PaintPicture(painter, glyph.sprite,
                             Box::Around(center, {advance, size}).Grown(Vec2(coat.growth)),
                             ColorOf(glyph.style, coat));
            } else if (glyph.kind == ShapedText::Kind::Ink) {
                PaintGlyph(painter, glyph, size, start, Vec2{x, 0} + glyph.offset * size, coat);
            }
            x += advance;
        }
    }
}

}  // namespace glimmora
