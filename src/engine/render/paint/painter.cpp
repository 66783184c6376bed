#include "engine/render/paint/painter.h"

#include <array>

#include "engine/platform/display.h"
#include "engine/ui/graphic.h"

namespace glimmora {
namespace {

/// A slope that stays under a tenth of a pixel across the screen counts as none.
constexpr float kMaxSlope = 5e-5f;
/// Keeps a point that lies just between two pixels from flickering with the last bit of its coordinates.
constexpr float kRoundUpFrom = 0.49f;
/// The share of the screen from which going without blending is worth a draw call.
constexpr float kLargeShare = 0.25f;
/// What lies within this share of the screen from view is near.
constexpr float kNearShare = 0.2f;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 1 - kRoundUpFrom), std::floor(point.y + 1 - kRoundUpFrom)};
}

bool RunsAlongPixels(Vec2 axis) {
    const auto [shorter, longer] = std::minmax({std::abs(axis.x), std::abs(axis.y)});
    return shorter <= longer * kMaxSlope;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(RoundToInt(value));
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        return ToByte(Lerp<float>(from.tint.*channel, to.tint.*channel, t));
    };
    return {Lerp(from.position, to.position, t),
            Lerp(from.uv, to.uv, t),
            {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)}};
}

Box BoundsOf(std::span<const Vertex> polygon) {
    Box bounds{polygon.front().position, polygon.front().position};
    for (const auto& [position, uv, tint] : polygon) {
        bounds.min = {std::min(bounds.min.x, position.x), std::min(bounds.min.y, position.y)};
        bounds.max = {std::max(bounds.max.x, position.x), std::max(bounds.max.y, position.y)};
    }
    return bounds;
}

}  // namespace

void Painter::PaintCanvases(DrawList& list, RasterCache& rasters, bool still) {
    list.Clear();
    rasters.NextFrame();
    Painter painter(list, rasters, still);
    VisitInDrawingOrder([&](const Placement& placement) {
        if (placement.alpha <= 0 || placement.clip.IsEmpty()) return;
        placement.object->ForEachInRole<Graphic>([&](const Graphic& graphic) {
            if (graphic.IsEnabled() && graphic.color.a > 0) graphic.Draw(painter, placement);
        });
    });
    rasters.EndFrame();
}

Painter::Painter(DrawList& list, RasterCache& rasters, bool still)
    : _list(list), _rasters(rasters), _still(still), _screenScale(Vec2(list.size) / Display::Size()) {}

void Painter::Begin(const Placement& placement, bool steady) {
    _toPixels = Affine{{_screenScale.x, 0}, {0, _screenScale.y}} * placement.toScreen;
    _scale = _toPixels.Scale();
    _clip = {Rounded(placement.clip.min * _screenScale), Rounded(placement.clip.max * _screenScale)};
    _cuts.clear();
    _alpha = placement.alpha;
    _steady = steady || _still;
    _upright = RunsAlongPixels(_toPixels.xAxis) && RunsAlongPixels(_toPixels.yAxis);
}

void Painter::Cut(Vec2 point, Vec2 direction) {
    const Vec2 start = _toPixels(point);
    // The edge is what keeps its place under an uneven scale; the direction across it does not.
    const Vec2 edge = _toPixels.yAxis * direction.x - _toPixels.xAxis * direction.y;
    const Vec2 across{edge.y, -edge.x};
    const bool mirrored = Dot(across, _toPixels(point + direction) - start) < 0;
    _cuts.push_back({start, mirrored ? -across : across});
}

Vec2 Painter::Snap(Vec2 point) const {
    return Snaps() ? _toPixels.Unmap(Rounded(_toPixels(point))) : point;
}

bool Painter::IsVisible(const Box& box) const {
    return !box.IsEmpty() && !_toPixels.Bounds(box).Intersection(_clip).IsEmpty();
}

bool Painter::IsNear(const Box& box) const {
    const Box surroundings = _clip.Grown(Vec2(_list.size) * kNearShare);
    return !box.IsEmpty() && !_toPixels.Bounds(box).Intersection(surroundings).IsEmpty();
}

Pixel Painter::Tint(Color color) const {
    const float alpha = Clamp01(color.a * _alpha) * Pixel::kFull;
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha),
            ToByte(Clamp01(color.b) * alpha), ToByte(alpha)};
}

void Painter::Quad(const Brush& brush, const Box& box, const Box& uv, Pixel tint) {
    if (box.IsEmpty() || tint.a == 0) return;
    const std::array<Vertex, 4> corners{{{box.min, uv.min, tint},
                                         {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, tint},
                                         {box.max, uv.max, tint},
                                         {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, tint}}};
    Polygon(brush, corners);
}

void Painter::Backdrop(TextureId texture, bool opaque, const Box& box, const Box& uv, Pixel tint) {
    const Box bounds = _toPixels.Bounds(box).Intersection(_clip);
    const Vec2 share = (Rounded(bounds.max) - Rounded(bounds.min)) / Vec2(_list.size);
    opaque = opaque && tint.a == Pixel::kFull && !bounds.IsEmpty() && share.x * share.y >= kLargeShare;
    if (opaque && _upright && _cuts.empty() && share == Vec2(1)) {
        _list.Clear();
        _list.covered = true;
    }
    Quad({.texture = texture, .opaque = opaque}, box, uv, tint);
}

void Painter::Polygon(const Brush& brush, std::span<const Vertex> corners) {
    _polygon.assign(corners.begin(), corners.end());
    for (Vertex& vertex : _polygon) vertex.position = _toPixels(vertex.position);

    const Box bounds = BoundsOf(_polygon);
    if (bounds.Intersection(_clip).IsEmpty()) return;
    if (bounds.min.x < _clip.min.x) ClipPolygon({_clip.min, {1, 0}});
    if (bounds.min.y < _clip.min.y) ClipPolygon({_clip.min, {0, 1}});
    if (bounds.max.x > _clip.max.x) ClipPolygon({_clip.max, {-1, 0}});
    if (bounds.max.y > _clip.max.y) ClipPolygon({_clip.max, {0, -1}});
    for (const HalfPlane& cut : _cuts) ClipPolygon(cut);
    _list.Add(brush, _polygon);
}

void Painter::ClipPolygon(const HalfPlane& plane) {
    _clipped.clear();
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const Vertex& from = _polygon[i];
        const Vertex& to = _polygon[(i + 1) % _polygon.size()];
        const float fromDepth = Dot(from.position - plane.point, plane.direction);
        const float toDepth = Dot(to.position - plane.point, plane.direction);
        if (fromDepth >= 0) _clipped.push_back(from);
        if (fromDepth * toDepth < 0) _clipped.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    _polygon.swap(_clipped);
}

}  // namespace glimmora
