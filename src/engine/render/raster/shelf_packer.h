#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace glimmora {

/// Hands out rectangles of a square that do not overlap, in rows of similar height. It takes none back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The bottom-left corner of a free place of that size; empty when there is none.
    std::optional<IVec2> Place(IVec2 size);

private:
    struct Shelf {
        IVec2 next;
        int height;
    };

    int _side;
    int _top = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace glimmora
