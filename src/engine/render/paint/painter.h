#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/placement.h"

namespace glimmora {

/// Adds polygons, given in an object's own units, to a draw list. It clips them itself, so that clipping
/// never costs a draw call.
class Painter {
public:
    /// Fills `list`, at its size, with every graphic on a canvas. A `still` takes all of them to be at rest.
    /// Needs no GL.
    static void PaintCanvases(DrawList& list, RasterCache& rasters, bool still = false);

    /// Starts on a graphic. See `Steadiness` for `steady`.
    void Begin(const Placement& placement, bool steady);
    /// Until the next `Begin`, leaves out what lies behind `point` when looking along `direction`.
    void Cut(Vec2 point, Vec2 direction);

    RasterCache& Rasters() const { return _rasters; }
    /// Of the whole screen, in pixels.
    Vec2 ScreenSize() const { return _list.size; }
    /// Pixels to one of the object's units.
    Vec2 Scale() const { return _scale; }
    bool IsSteady() const { return _steady; }
    /// Whether this is a single picture of the screen, so that nothing can wait for a later frame.
    bool IsStill() const { return _still; }
    /// Whether the object's edges run along rows and columns of pixels.
    bool IsUpright() const { return _upright; }
    bool Snaps() const { return _steady && _upright; }
    /// The nearest corner between pixels if the painter snaps, else the point itself.
    Vec2 Snap(Vec2 point) const;
    Box Snap(const Box& box) const { return {Snap(box.min), Snap(box.max)}; }
    bool IsVisible(const Box& box) const;
    /// Whether it is visible, or a little scrolling would make it so.
    bool IsNear(const Box& box) const;

    /// The colour of a vertex, faded as the object is.
    Pixel Tint(Color color) const;
    void Quad(const Brush& brush, const Box& box, const Box& uv, Pixel tint);
    /// It must be convex.
    void Polygon(const Brush& brush, std::span<const Vertex> corners);
    /// A quad that may be large. If `opaque`, and it fills the screen, all that was painted before is
    /// dropped.
    void Backdrop(TextureId texture, bool opaque, const Box& box, const Box& uv, Pixel tint);

private:
    /// In pixels; it keeps what lies ahead of `point`.
    struct HalfPlane {
        Vec2 point;
        Vec2 direction;
    };

    Painter(DrawList& list, RasterCache& rasters, bool still);
    void ClipPolygon(const HalfPlane& plane);

    DrawList& _list;
    RasterCache& _rasters;
    bool _still;
    Vec2 _screenScale;

    Affine _toPixels;
    Vec2 _scale{};
    Box _clip;
    std::vector<HalfPlane> _cuts;
    float _alpha = 1;
    bool _steady = true;
    bool _upright = true;

    /// Kept between polygons for their memory.
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _clipped;
};

}  // namespace glimmora
