/*
 * Draws a material, a plain shape or a sprite into the object's box, whole or in part. A partial
 * fill sets cuts on the painter first and then paints as if whole, so pictures are trimmed and not
 * squeezed.
 */
#include "engine/ui/image.h"

#include "engine/render/paint/pictures.h"
#include "engine/render/paint/shapes.h"

namespace glimmora {
namespace {

void PaintWhole(Painter& painter, const Image& image, const Box& box) {
    if (image.material) {
        painter.Quad({.material = image.material.get()}, box, {{0, 0}, {1, 1}}, painter.Tint(image.color));
    } else if (!image.sprite) {
        PaintShape(painter, box, image.color, image.cornerRadius, image.borderWidth);
    } else if (image.fit == Image::Fit::Sliced) {
        PaintSlicedPicture(painter, image.sprite, box, image.color);
    } else if (image.fit == Image::Fit::Cover) {
        PaintCoveringPicture(painter, image.sprite, image.region, box, image.color, image.cornerRadius,
                             image.deferrable);
    } else {
        PaintPicture(painter, image.sprite, box, image.color, image.cornerRadius);
    }
}

// Only a plain bar is shortened; everything else is cut. With a radius of 10, a bar of 100 by 20
// is at least 20 long: half full it is painted 50 long, and at a tenth it is painted 20 long and
// cut at 10.
void PaintLinearFill(Painter& painter, const Image& image, Box box) {
    const int axis = image.fill == Image::Fill::Horizontal ? 0 : 1;
    const Vec2 size = box.Size();
    const float length = size[axis] * image.fillAmount;
    // A rounded bar keeps its rounded end, once it is long enough to have one.
    const bool isBar = !image.sprite && !image.material && image.borderWidth <= 0;
    const float shortestBar = std::min({2 * image.cornerRadius, size.x, size.y});
    if (isBar) box.max[axis] = box.min[axis] + std::max(length, shortestBar);
    if (!isBar || length < shortestBar) {
        Vec2 along{};
        along[axis] = 1;
        painter.Cut(box.min + along * length, -along);
    }
    PaintWhole(painter, image, box);
}

/// The direction in which a clock's hand moves when it has gone so many turns from the top.
Vec2 Clockwise(float turns) {
    // At 0 the hand points up and moves right, (1, 0); after a quarter it moves down, (0, -1).
    return {std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)};
}

}  // namespace

Vec2 Image::PreferredSize(float /*maxWidth*/) const {
    // The middle of a sliced sprite can shrink to nothing, so only its border asks for room.
    if (fit != Fit::Sliced) return sprite.Size();
    const Insets& border = sprite.Border();
    return {border.left + border.right, border.top + border.bottom};
}

void Image::Draw(Painter& painter, const Placement& placement) const {
    // Observed ahead of the early returns, so that frames which paint nothing count too.
    const bool steady = _steadiness.Observe(placement.box.Size() * placement.toScreen.Scale());
    painter.Begin(placement, steady);
    if (!painter.IsNear(placement.box)) return;

    const Box box = sprite && fit == Fit::Contain ? FitInside(sprite, placement.box) : placement.box;
    if (fill == Fill::None || fillAmount >= 1) return PaintWhole(painter, *this, box);
    if (fillAmount <= 0) return;
    if (fill != Fill::Radial) return PaintLinearFill(painter, *this, box);

    // Two cuts make a wedge of at most half a turn.
    for (const float start : {0.0f, 0.5f}) {
        if (fillAmount <= start) break;
        // Begun anew for each half, since the cut of the right half would leave nothing of the
        // left.
        painter.Begin(placement, steady);
        painter.Cut(box.Center(), start == 0 ? Vec2{1, 0} : Vec2{-1, 0});
        // Keeps what the hand has already passed. At 0.75 the right half is painted uncut, then
        // the left half only below the centre.
        if (fillAmount < start + 0.5f) painter.Cut(box.Center(), -Clockwise(fillAmount));
        PaintWhole(painter, *this, box);
    }
}

}  // namespace glimmora
