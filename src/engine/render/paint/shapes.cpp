#include "engine/render/paint/shapes.h"

#include "engine/render/paint/nine_slice.h"

namespace glimmora {
namespace {

/// Pixels around a corner's bitmap, in which its edge fades out.
constexpr int kMargin = 2;
/// A corner's radius and border are cached in so many steps of its extent.
constexpr float kShareSteps = 1024;

/// The bottom-left corner of a shape, `extent` pixels each way; the other three are its mirror images.
Bitmap RasterizeCorner(float extent, float radius, float border) {
    const auto coverage = [&](Vec2 point, float inset) {
        const float bend = std::max(radius - inset, 0.0f);
        const Vec2 out = inset + bend - point;
        const float distance = Length({std::max(out.x, 0.0f), std::max(out.y, 0.0f)}) +
                               std::min(std::max(out.x, out.y), 0.0f) - bend;
        return Clamp01(0.5f - distance);
    };
    Bitmap bitmap(IVec2(static_cast<int>(std::ceil(extent)) + 2 * kMargin));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const Vec2 center = Vec2(x - kMargin, y - kMargin) + 0.5f;
            const float covered = coverage(center, 0) - (border > 0 ? coverage(center, border) : 0);
            bitmap.At(x, y) = Pixel::White(static_cast<std::uint8_t>(RoundToInt(covered * Pixel::kFull)));
        }
    }
    return bitmap;
}

/// Its edges are hard, so that rectangles that touch show no seam.
void PaintUprightRectangle(Painter& painter, const Box& box, Pixel tint) {
    const Raster white = painter.Rasters().Get({.subject = {.index = -1}}, [](float) {
        Bitmap bitmap({2, 2});
        std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), Pixel::White(Pixel::kFull));
        return bitmap;
    });
    painter.Backdrop(white.texture, true, box, {white.uv.Center(), white.uv.Center()}, tint);
}

/// A thin line keeps one width wherever it lies, and never vanishes between two rows of pixels.
Box SnapShape(const Painter& painter, const Box& box) {
    constexpr float kThinPixels = 8;
    Box snapped = painter.Snap(box);
    const Vec2 pixels = box.Size() * painter.Scale();
    for (const int axis : {0, 1}) {
        if (!painter.Snaps() || pixels[axis] >= kThinPixels) continue;
        snapped.max[axis] =
            snapped.min[axis] + std::max(std::round(pixels[axis]), 1.0f) / painter.Scale()[axis];
    }
    return snapped;
}

}  // namespace

void PaintShape(Painter& painter, const Box& box, Color color, float radius, float border) {
    if (!painter.IsVisible(box)) return;
    const Box outer = SnapShape(painter, box);
    const Pixel tint = painter.Tint(color);
    if (radius <= 0 && border <= 0 && painter.IsUpright()) return PaintUprightRectangle(painter, outer, tint);

    const float scale = std::max(painter.Scale().x, painter.Scale().y);
    const float half = std::min(outer.Size().x, outer.Size().y) / 2;
    if (border > 0 && painter.Snaps()) border = std::max(std::round(border * scale), 1.0f) / scale;
    if (border >= half) border = 0;
    // The corner reaches past the border, because what lies at its end is stretched along the sides.
    const float extent = std::min(std::max({radius, 2 * border, 1 / scale}), half);
    const int radiusSteps = RoundToInt(Clamp01(radius / extent) * kShareSteps);
    const int borderSteps = RoundToInt(Clamp01(border / extent) * kShareSteps);

    const RasterCache::Request request{.subject = {.index = radiusSteps, .detail = borderSteps},
                                       .size = std::max(std::round(extent * scale * 4) / 4, 0.5f),
                                       .exact = painter.IsSteady()};
    const Raster corner = painter.Rasters().Get(request, [&](float size) {
        const float step = size / kShareSteps;
        return RasterizeCorner(size, step * static_cast<float>(radiusSteps),
                               step * static_cast<float>(borderSteps));
    });

    const float fringe = extent / corner.size;
    const auto uvAt = [&](float pixels) {
        return corner.uv.min + corner.uv.Size() * (kMargin + pixels) / corner.box.Size();
    };
    const NineSlice slices{{outer.min - fringe, outer.min + extent, outer.max - extent, outer.max + fringe},
                           {uvAt(-1), uvAt(corner.size), uvAt(corner.size), uvAt(-1)},
                           borderSteps > 0};
    slices.Paint(painter, corner.texture, tint);
}

}  // namespace glimmora
