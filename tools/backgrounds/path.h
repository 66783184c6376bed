#pragma once

#include <string>
#include <string_view>

#include "geometry.h"

namespace glimmora::backgrounds {

/// Builds the SVG path data of a computed outline. Fixed outlines are simply written as literals.
class Path {
public:
    Path& Move(Point to);
    Path& Line(Point to);
    Path& Curve(Point control, Point to);
    Path& Rect(Box box);

    operator std::string_view() const { return _data; }

private:
    Path& Append(char command, Point point);

    std::string _data;
};

}  // namespace glimmora::backgrounds
