/*
 * Turns drawing calls into SVG text. Shapes and gradients gather in two separate strings, because
 * ToSvg writes the gradients first, as definitions that the shapes refer to by number. Shapes keep
 * the order of the calls, so later ones cover earlier ones. Filled shapes all end in AddFilled,
 * while strokes are written directly.
 */
#include "canvas.h"

#include <fmt/format.h>

namespace glimmora::backgrounds {

namespace {

std::string StopElement(double offset, Color color) {
    return fmt::format(R"(<stop offset="{:.3f}" stop-color="#{:06X}" stop-opacity="{:.2f}"/>)", offset,
                       color.rgb, color.opacity);
}

}  // namespace

Paint::Paint(Color color) : reference(fmt::format("#{:06X}", color.rgb)), opacity(color.opacity) {}

// The opacity stays 1, since each stop of the gradient carries its own.
Paint::Paint(int gradientId) : reference(fmt::format("url(#g{})", gradientId)) {}

// Needs stops at two different heights at least, because offsets are divided by the distance from
// first to last. Numbering starts at 1, and the returned paint refers to the gradient just
// written.
Paint Canvas::Gradient(std::initializer_list<Stop> stops) {
    const double top = stops.begin()->y;
    const double bottom = std::rbegin(stops)->y;
    _gradients += fmt::format(R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" )"
                              R"(x1="0" y1="{:.1f}" x2="0" y2="{:.1f}">)",
                              ++_gradientCount, top, bottom);
    for (const Stop& stop : stops) {
        // Heights become fractions: with stops at 0, 30 and 120, the middle one gets 30 / 120 =
        // 0.250.
        _gradients += StopElement((stop.y - top) / (bottom - top), stop.color);
    }
    _gradients += "</linearGradient>\n";
    return Paint(_gradientCount);
}

void Canvas::Fill(std::string_view path, const Paint& paint) {
    AddFilled(fmt::format(R"(path d="{}Z")", path), paint);
}

void Canvas::Stroke(std::string_view path, Color color, double width) {
    _shapes += fmt::format(R"(<path d="{}" fill="none" stroke="#{:06X}" stroke-width="{:.1f}" )"
                           R"(stroke-linecap="round" stroke-linejoin="round" opacity="{:.2f}"/>)"
                           "\n",
                           path, color.rgb, width, color.opacity);
}

void Canvas::Rect(Box box, const Paint& paint, double cornerRadius) {
    AddFilled(fmt::format(R"(rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}")",
                          box.left, box.top, box.width, box.height, cornerRadius),
              paint);
}

void Canvas::Circle(Point centre, double radius, const Paint& paint) {
    Ellipse(centre, radius, radius, paint);
}

void Canvas::Ellipse(Point centre, double radiusX, double radiusY, const Paint& paint) {
    AddFilled(fmt::format(R"(ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}")", centre.x, centre.y,
                          radiusX, radiusY),
              paint);
}

void Canvas::Glow(Point centre, double radius, Color color) {
    _gradients += fmt::format(R"(<radialGradient id="g{}" gradientUnits="userSpaceOnUse" )"
                              R"(cx="{:.1f}" cy="{:.1f}" r="{:.1f}">)",
                              ++_gradientCount, centre.x, centre.y, radius);
    _gradients += StopElement(0, color);
    // Drops quickly and then trails off: a glow of opacity 0.5 is down to 0.15 at 55% of its
    // radius.
    _gradients += StopElement(0.55, color.WithOpacity(color.opacity * 0.3));
    _gradients += StopElement(1, color.WithOpacity(0));
    _gradients += "</radialGradient>\n";
    Circle(centre, radius, Paint(_gradientCount));
}

std::string Canvas::ToSvg(Facing facing) const {
    // Mirroring maps x to kWidth - x for the whole picture. The custom raw string delimiter is
    // needed because the text itself contains a bracket followed by a quote.
    const std::string transform =
        facing == Facing::Mirrored ? fmt::format(R"svg( transform="matrix(-1 0 0 1 {} 0)")svg", kWidth) : "";
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        "\n<defs>\n{2}</defs>\n<g{3}>\n{4}</g>\n</svg>\n",
        kWidth, kHeight, _gradients, transform, _shapes);
}

void Canvas::OpenGroup(Placement placement) {
    // SVG applies these from right to left: scale, turn, then move. The offset is thus not
    // affected by the group's own scale.
    _shapes += fmt::format("<g transform=\"translate({:.1f} {:.1f}) rotate({:.1f}) scale({:.3f})\">\n",
                           placement.at.x, placement.at.y, placement.degrees, placement.scale);
}

void Canvas::AddFilled(std::string_view element, const Paint& paint) {
    _shapes += fmt::format("<{} fill=\"{}\" opacity=\"{:.2f}\"/>\n", element, paint.reference, paint.opacity);
}

}  // namespace glimmora::backgrounds
