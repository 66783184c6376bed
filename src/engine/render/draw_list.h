#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/raster/raster_cache.h"

namespace glimmora {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel tint;

    bool operator==(const Vertex&) const = default;
};

/// What a polygon is filled with: a material, or else a texture.
struct Brush {
    TextureId texture = 0;
    const Material* material = nullptr;
    /// Whether it hides what lies under it, so that it needs no blending.
    bool opaque = false;
};

/// One frame as triangles, in pixels from the bottom left. Equal lists give equal pictures.
struct DrawList {
    /// A run of `indices` that takes one draw call.
    struct Batch {
        TextureId texture = 0;
        std::optional<Material> material;
        bool opaque = false;
        int indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Adds a convex polygon.
    void Add(const Brush& brush, std::span<const Vertex> polygon);
    /// Empties the list but for its size, keeping its memory.
    void Clear();

    bool operator==(const DrawList&) const = default;

    IVec2 size{};
    /// Whether the first polygon hides the whole screen, so that it need not be cleared.
    bool covered = false;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace glimmora
