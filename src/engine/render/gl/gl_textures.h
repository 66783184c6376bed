#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/material.h"
#include "engine/render/raster/bitmap.h"

/// Textures of premultiplied RGBA, smoothly filtered and clamped at their edges. Each function leaves its
/// texture bound to the active unit.
namespace glimmora::GlTextures {

/// Its content is undefined.
GlTexture Create(IVec2 size);
void Upload(const GlTexture& texture, IVec2 corner, const Bitmap& bitmap);

/// At the pictures' own size. An empty sprite is transparent.
GlTexture From(const Sprite& picture);
GlTexture From(const TextureArray& pictures);

}  // namespace glimmora::GlTextures
