#include "engine/render/paint/pictures.h"

#include "engine/render/paint/nine_slice.h"
#include "engine/render/raster/picture_file.h"

namespace glimmora {
namespace {

/// A picture is rasterised in its own shape. When it is stretched, this is how much finer than the coarser
/// direction needs it may be.
constexpr float kMaxOversampling = 2;
/// A picture of so many pixels a side takes longer to rasterise than a frame lasts.
constexpr float kSlowSize = 900;

float Longer(Vec2 size) {
    return std::max(size.x, size.y);
}

float Shorter(Vec2 size) {
    return std::min(size.x, size.y);
}

/// For showing the whole picture at `size`, in the object's units.
RasterCache::Request RequestFor(const Painter& painter, const Sprite& sprite, Vec2 size) {
    const PictureFile& file = *sprite.File();
    const float side = Longer(file.Size());
    RasterCache::Request request{.subject = {&file}};
    if (file.IsScalable()) {
        const Vec2 scale = size * painter.Scale() / file.Size();
        const float pixels = side * std::min(Longer(scale), Shorter(scale) * kMaxOversampling);
        request.size = std::max(std::round(pixels), 1.0f);
        request.exact = painter.IsSteady();
    }
    return request;
}

Raster RasterOf(const Painter& painter, const Sprite& sprite, Vec2 size) {
    const PictureFile& file = *sprite.File();
    const RasterCache::Request request = RequestFor(painter, sprite, size);
    const auto rasterize = [&file](float pixels) { return file.Rasterize(pixels / Longer(file.Size())); };
    if (request.size < kSlowSize || painter.IsStill()) return painter.Rasters().Get(request, rasterize);
    return painter.Rasters().GetWithoutWaiting(request, rasterize);
}

bool HasTimeToSpare(const Painter& painter) {
    return painter.IsSteady() && !painter.Rasters().HasGrown();
}

/// Pictures that are about to scroll into view are rasterised ahead, one in each frame that has no other such
/// work, so that a whole row of them does not stall the frame in which it appears.
bool NeedsRaster(const Painter& painter, const Box& box) {
    return painter.IsVisible(box) || (HasTimeToSpare(painter) && painter.IsNear(box));
}

/// Paints a polygon half a pixel inside the rounded outline, and around it a rim that fades out.
void PaintRounded(Painter& painter, TextureId texture, const Box& box, const Box& uv, Pixel tint,
                  float radius) {
    const float halfPixel = 0.5f / Longer(painter.Scale());
    const int segments = static_cast<int>(std::ceil(std::sqrt(radius / halfPixel))) + 1;
    const Box core = box.Grown(Vec2(-radius));
    const std::array<Vec2, 4> centers{core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};

    std::vector<Vertex> inner;
    std::vector<Vertex> outer;
    float quarter = 0;
    for (const Vec2 center : centers) {
        for (int step = 0; step <= segments; ++step) {
            const float angle = (quarter + static_cast<float>(step) / static_cast<float>(segments)) * kPi / 2;
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            const Vec2 point = center + outwards * (radius - halfPixel);
            const Vec2 pointUv = uv.min + uv.Size() * (point - box.min) / box.Size();
            inner.push_back({point, pointUv, tint});
            outer.push_back({center + outwards * (radius + halfPixel), pointUv, Pixel{}});
        }
        ++quarter;
    }
    painter.Polygon({texture}, inner);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        painter.Polygon({texture}, std::array{inner[i], outer[i], outer[next], inner[next]});
    }
}

void PaintRaster(Painter& painter, const Raster& raster, const Box& box, const Box& uv, Color color,
                 float radius) {
    if (!painter.IsVisible(box)) return;
    if (radius <= 0) return painter.Backdrop(raster.texture, raster.opaque, box, uv, painter.Tint(color));
    PaintRounded(painter, raster.texture, box, uv, painter.Tint(color),
                 std::min(radius, Shorter(box.Size()) / 2));
}

}  // namespace

void PaintPicture(Painter& painter, const Sprite& sprite, const Box& box, Color color, float radius) {
    if (!NeedsRaster(painter, box)) return;
    // What is larger than the screen is wide is a glow or a burst of rays: stretching it does not show, and
    // saves much memory.
    const float fineness =
        std::min(Shorter(painter.ScreenSize()) / Longer(box.Size() * painter.Scale()), 1.0f);
    const Raster raster = RasterOf(painter, sprite, box.Size() * fineness);
    Box target = painter.Snap(box);
    if (painter.Snaps() && !raster.opaque) {
        // One texel to a pixel keeps line art crisp, which matters more than where exactly its edges lie.
        const Vec2 pixels = box.Size() * painter.Scale();
        const Vec2 size = Vec2{std::round(pixels.x), std::round(pixels.y)} / painter.Scale();
        target.min = painter.Snap(box.Center() - size / 2.0f);
        target.max = target.min + size;
    }
    PaintRaster(painter, raster, target, raster.uv, color, radius);
}

void PaintCoveringPicture(Painter& painter, const Sprite& sprite, const Box& region, const Box& box,
                          Color color, float radius, bool deferrable) {
    if (!NeedsRaster(painter, box)) return;
    const Vec2 whole = sprite.Size() * Longer(box.Size() / (sprite.Size() * region.Size()));
    const bool defers = deferrable && !painter.IsStill() && !HasTimeToSpare(painter);
    const Raster* atHand = defers ? painter.Rasters().Closest(RequestFor(painter, sprite, whole)) : nullptr;
    if (defers && !atHand) return;
    const Raster raster = atHand ? *atHand : RasterOf(painter, sprite, whole);
    const Vec2 center = raster.uv.min + raster.uv.Size() * region.Center();
    const Box uv = Box::Around(center, raster.uv.Size() * box.Size() / whole);
    PaintRaster(painter, raster, painter.Snap(box), uv, color, radius);
}

void PaintSlicedPicture(Painter& painter, const Sprite& sprite, const Box& box, Color color) {
    if (!painter.IsVisible(box)) return;
    const Vec2 low{sprite.Border().left, sprite.Border().bottom};
    const Vec2 high{sprite.Border().right, sprite.Border().top};
    if (low + high == Vec2{}) return PaintPicture(painter, sprite, box, color);

    const float shrink = std::min(Shorter(box.Size() / (low + high)), 1.0f);
    const Raster raster = RasterOf(painter, sprite, sprite.Size() * shrink);
    const Box outer = painter.Snap(box);
    const Vec2 uvPerUnit = raster.uv.Size() / sprite.Size();
    const NineSlice slices{
        {outer.min, painter.Snap(outer.min + low * shrink), painter.Snap(outer.max - high * shrink),
         outer.max},
        {raster.uv.min, raster.uv.min + low * uvPerUnit, raster.uv.max - high * uvPerUnit, raster.uv.max}};
    slices.Paint(painter, raster.texture, painter.Tint(color));
}

Box FitInside(const Sprite& sprite, const Box& box) {
    return Box::Around(box.Center(), sprite.Size() * Shorter(box.Size() / sprite.Size()));
}

}  // namespace glimmora
