/*
 * Gathers polygons into triangles and joins neighbours with the same fill into batches; a batch
 * stores only its count, so its indices start where those of the batches before it end.
 */
#include "engine/render/draw_list.h"

namespace glimmora {
namespace {

bool Takes(const DrawList::Batch& batch, const Brush& brush) {
    if (batch.texture != brush.texture || batch.opaque != brush.opaque) return false;
    return brush.material ? batch.material == *brush.material : !batch.material;
}

}  // namespace

void DrawList::Add(const Brush& brush, std::span<const Vertex> polygon) {
    if (polygon.size() < 3) return;
    // Only the last batch may grow, which keeps the drawing order.
    if (batches.empty() || !Takes(batches.back(), brush)) {
        batches.push_back({.texture = brush.texture, .opaque = brush.opaque});
        // Copied, so the brush's material need not outlive the call.
        if (brush.material) batches.back().material = *brush.material;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first vertex: four vertices starting at 10 give 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
        for (const std::uint32_t index : {first, last - 1, last}) indices.push_back(index);
        batches.back().indexCount += 3;
    }
}

void DrawList::Clear() {
    covered = false;
    batches.clear();
    vertices.clear();
    indices.clear();
}

}  // namespace glimmora
