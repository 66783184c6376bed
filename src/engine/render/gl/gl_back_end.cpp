#include "engine/render/gl/gl_back_end.h"

#include <cstddef>
#include <stdexcept>

#include "engine/render/gl/gl_textures.h"

namespace glimmora {
namespace {

/// GL takes offsets into a buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Stream(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void ClearArea(IVec2 min, IVec2 max) {
    if (max.x <= min.x || max.y <= min.y) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void ClearAround(IVec2 min, IVec2 max, IVec2 window) {
    ClearArea({0, 0}, {min.x, window.y});
    ClearArea({0, 0}, {window.x, min.y});
    ClearArea({max.x, 0}, window);
    ClearArea({0, max.y}, window);
}

}  // namespace

GlBackEnd::GlBackEnd() {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void GlBackEnd::Apply(const TextureChanges& changes) {
    for (const TextureId texture : changes.deletions) _textures.erase(texture);
    for (const auto& [texture, size] : changes.creations)
        _textures.emplace(texture, GlTextures::Create(size));
    for (const auto& [texture, corner, bitmap] : changes.uploads) {
        GlTextures::Upload(_textures.at(texture), corner, bitmap);
    }
}

void GlBackEnd::Draw(const DrawList& list, IVec2 corner, IVec2 windowSize) {
    if (list.covered) {
        ClearAround(corner, corner + list.size, windowSize);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(corner.x, corner.y, list.size.x, list.size.y);
    DrawBatches(list);
    _materials.Sweep();
}

void GlBackEnd::DrawBatches(const DrawList& list) {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    Stream(GL_ARRAY_BUFFER, list.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);

    std::size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.material) {
            _materials.Use(*batch.material, list.size);
        } else {
            _textured.Use(list.size);
            glBindTexture(GL_TEXTURE_2D, _textures.at(batch.texture).Name());
        }
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(std::uint32_t)));
        firstIndex += static_cast<std::size_t>(batch.indexCount);
    }
}

Bitmap GlBackEnd::Capture(const DrawList& list) {
    const GlTexture target = GlTextures::Create(list.size);
    // Deleting it binds the window again.
    const GlFramebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The screen is too large for this GL driver to capture");
    }
    Draw(list, {0, 0}, list.size);
    Bitmap bitmap(list.size);
    glReadPixels(0, 0, list.size.x, list.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace glimmora
