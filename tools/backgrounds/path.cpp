/*
 * Appends SVG path commands to one string, with coordinates rounded to one decimal. Every step
 * returns the path itself, so calls can be chained.
 */
#include "path.h"

#include <fmt/format.h>

namespace glimmora::backgrounds {

Path& Path::Move(Point to) {
    return Append('M', to);
}

Path& Path::Line(Point to) {
    return Append('L', to);
}

Path& Path::Curve(Point control, Point to) {
    // The second point continues the same command: {1, 2} and {3, 4} give "Q1.0 2.0 3.0 4.0".
    return Append('Q', control).Append(' ', to);
}

Path& Path::Rect(Box box) {
    const double right = box.left + box.width;
    const double bottom = box.top + box.height;
    // The outline is left open, which a fill closes by itself; a stroke would lack the left side.
    return Move({box.left, box.top}).Line({right, box.top}).Line({right, bottom}).Line({box.left, bottom});
}

Path& Path::Append(char command, Point point) {
    _data += fmt::format("{}{:.1f} {:.1f}", command, point.x, point.y);
    return *this;
}

}  // namespace glimmora::backgrounds
