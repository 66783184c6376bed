#include "engine/render/gl/gl_textures.h"

#include "engine/render/raster/picture_file.h"

namespace glimmora::GlTextures {
namespace {

GlTexture Bound(GLenum target) {
    GlTexture texture;
    glBindTexture(target, texture.Name());
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Bitmap BitmapOf(const Sprite& picture, IVec2 sizeIfEmpty) {
    return picture ? picture.File()->Rasterize(1) : Bitmap(sizeIfEmpty);
}

}  // namespace

GlTexture Create(IVec2 size) {
    GlTexture texture = Bound(GL_TEXTURE_2D);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    return texture;
}

void Upload(const GlTexture& texture, IVec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

GlTexture From(const Sprite& picture) {
    const Bitmap bitmap = BitmapOf(picture, {1, 1});
    GlTexture texture = Create(bitmap.size);
    Upload(texture, {0, 0}, bitmap);
    return texture;
}

GlTexture From(const TextureArray& pictures) {
    const IVec2 size = pictures.Size();
    GlTexture texture = Bound(GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.x, size.y,
                   static_cast<GLsizei>(pictures.Layers().size()));
    GLint layer = 0;
    for (const Sprite& picture : pictures.Layers()) {
        const Bitmap bitmap = BitmapOf(picture, size);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer++, bitmap.size.x, bitmap.size.y, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    return texture;
}

}  // namespace glimmora::GlTextures
