#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "color.h"
#include "geometry.h"

namespace glimmora::backgrounds {

/// What a shape is filled with: a colour, or a gradient made by a canvas.
struct Paint {
    std::string reference;
    double opacity = 1;

    Paint(Color color);
    explicit Paint(int gradientId);
};

/// The colour of a vertical gradient at one height.
struct Stop {
    double y;
    Color color;
};

/// Where a drawing made around its own origin goes in the picture.
struct Placement {
    Point at;
    double scale = 1;
    double degrees = 0;
};

/// Collects shapes, back to front, into the subset of SVG that the game can rasterise.
class Canvas {
public:
    enum class Facing { AsDrawn, Mirrored };

    /// The stops go from top to bottom.
    Paint Gradient(std::initializer_list<Stop> stops);

    void Fill(std::string_view path, const Paint& paint);
    void Stroke(std::string_view path, Color color, double width);
    void Rect(Box box, const Paint& paint, double cornerRadius = 0);
    void Circle(Point centre, double radius, const Paint& paint);
    void Ellipse(Point centre, double radiusX, double radiusY, const Paint& paint);
    /// A soft light. Its cost grows with its area, so a picture can afford only a couple of large ones.
    void Glow(Point centre, double radius, Color color);

    /// Moves, scales and turns whatever `draw` draws.
    void Group(Placement placement, const auto& draw) {
        OpenGroup(placement);
        draw();
        _shapes += "</g>\n";
    }

    [[nodiscard]] std::string ToSvg(Facing facing) const;

private:
    void OpenGroup(Placement placement);
    void AddFilled(std::string_view element, const Paint& paint);

    std::string _gradients;
    std::string _shapes;
    int _gradientCount = 0;
};

}  // namespace glimmora::backgrounds
