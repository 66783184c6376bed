/*
 * Packs rectangles into a square in rows: each goes into the first shelf of fitting height with
 * room left, or opens a new shelf on top.
 */
#include "engine/render/raster/shelf_packer.h"

namespace glimmora {
namespace {

constexpr int kHeightStep = 8;
/// How much taller than a rectangle its shelf may be.
constexpr float kMaxSlack = 1.3f;

}  // namespace

std::optional<IVec2> ShelfPacker::Place(IVec2 size) {
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    // A height of 30 rounds up to 32 and accepts shelves up to 41, so those of 32 and 40.
    const int tallest = static_cast<int>(static_cast<float>(height) * kMaxSlack);
    auto shelf = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= tallest &&
               candidate.next.x + size.x <= _side;
    });
    if (shelf == _shelves.end()) {
        if (_top + height > _side || size.x > _side) return std::nullopt;
        shelf = _shelves.insert(shelf, {{0, _top}, height});
        _top += height;
    }
    const IVec2 corner = shelf->next;
    shelf->next.x += size.x;
    return corner;
}

}  // namespace glimmora
