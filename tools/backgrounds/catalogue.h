#pragma once

#include <string>
#include <vector>

namespace glimmora::backgrounds {

/// A finished background and the name of its file.
struct Picture {
    std::string fileName;
    std::string svg;
};

/// Paints the default (0.svg), the designs a player earns (1.svg onwards), dusk.svg and day.svg.
std::vector<Picture> PaintCatalogue();

}  // namespace glimmora::backgrounds
