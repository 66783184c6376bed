#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/steadiness.h"
#include "engine/ui/graphic.h"

namespace glimmora {

class Material;

/// A picture tinted with `color`, or without one a plain rectangle of that colour.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// Keeps the picture's shape and shows all of it, centred.
        Contain,
        /// Keeps the picture's shape and fills the rectangle, cutting off what sticks out.
        Cover,
        /// Stretches all but the sprite's border.
        Sliced,
    };
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Color tint, float radius = 0) : cornerRadius(radius) { color = tint; }
    explicit Image(const Sprite& picture, Color tint = kWhite) : sprite(picture) { color = tint; }

    Sprite sprite;
    Fit fit = Fit::Stretch;
    /// The part of the picture that `Fit::Cover` shows, in fractions of it from the bottom left.
    Box region{{0, 0}, {1, 1}};
    /// Lets a covering picture stay blank until it is at rest in a frame that has rasterised nothing else, so
    /// that a list of costly ones fills in one by one and does not stall.
    bool deferrable = false;
    /// At most half the shorter side counts, so a large one gives a pill or a circle. It also rounds a
    /// picture that is not sliced.
    float cornerRadius = 0;
    /// Above 0, an image without a picture shows only so wide a line along the inside of its edge.
    float borderWidth = 0;
    /// Shows only the share `fillAmount` of the image. A rounded bar keeps its rounded end.
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// When set, its shader fills the rectangle in place of the picture or shape.
    std::shared_ptr<Material> material;

    Vec2 PreferredSize(float maxWidth) const override;
    void Draw(Painter& painter, const Placement& placement) const override;

private:
    mutable Steadiness _steadiness;
};

}  // namespace glimmora
