#include "benchmark/harness/bare_loop.h"

#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_textures.h"

namespace glimmora {
namespace {

constexpr IVec2 kScreen{1080, 1920};
constexpr Box kPanel{{30, 260}, {1050, 1360}};
constexpr int kColumns = 13;
constexpr int kRows = 20;
constexpr Vec2 kGlyph{36, 42};
constexpr int kAtlasSide = 1024;
constexpr int kCornersOfQuad = 6;

GlTexture Filled(IVec2 size, Pixel pixel) {
    Bitmap bitmap(size);
    std::ranges::fill(bitmap.pixels, pixel);
    GlTexture texture = GlTextures::Create(size);
    GlTextures::Upload(texture, {0, 0}, bitmap);
    return texture;
}

void AddQuad(std::vector<Vertex>& vertices, const Box& box, const Box& uv) {
    // Two triangles that share a diagonal. The number of corners must stay equal to
    // kCornersOfQuad.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        vertices.push_back(
            {box.min + box.Size() * corner, uv.min + uv.Size() * corner, Pixel::White(Pixel::kFull)});
    }
}

std::vector<Vertex> BoardVertices() {
    std::vector<Vertex> vertices;
    AddQuad(vertices, {{0, 0}, kScreen}, {{0, 0}, {1, 1}});
    // The atlas has one even colour, so the panel needs no uv box of its own.
    AddQuad(vertices, kPanel, {});
    const Vec2 uvSize = kGlyph / float{kAtlasSide};
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vec2 cell(i % kColumns, i / kColumns);
        // Cells are about 78.5 by 55, so quad 14, in column 1 and row 1, starts near (108.5, 315).
        const Vec2 corner = kPanel.min + cell * kPanel.Size() / Vec2(kColumns, kRows);
        AddQuad(vertices, {corner, corner + kGlyph}, {cell * uvSize, (cell + 1.0f) * uvSize});
    }
    return vertices;
}

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a tint of 255 reaches the shader as 1; floats pass unchanged. The
    // call records the buffer bound at that moment, so both the vertex array and the buffer must
    // be bound before it.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

BareLoop::BareLoop()
    : _backdrop(Filled(kScreen, {40, 30, 90, Pixel::kFull})),
      _atlas(Filled(IVec2(kAtlasSide), Pixel::White(Pixel::kFull / 2))) {
    const std::vector<Vertex> vertices = BoardVertices();
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    // The driver compiles its shaders at the first use.
    DrawFrame();
}

void BareLoop::DrawFrame() const {
    // The state is set anew in each frame, because the game may draw in the same context in
    // between.
    glViewport(0, 0, kScreen.x, kScreen.y);
    _program.Use(kScreen);
    glBindVertexArray(_layout.Name());

    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _backdrop.Name());
    glDrawArrays(GL_TRIANGLES, 0, kCornersOfQuad);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, _atlas.Name());
    // Skips the backdrop's 6 vertices and draws the panel and 260 glyphs in one call: 261 quads,
    // or 1566 vertices.
    glDrawArrays(GL_TRIANGLES, kCornersOfQuad, (1 + kColumns * kRows) * kCornersOfQuad);
    // Without this wait, a stopwatch around the call could miss work that GL has only queued.
    glFinish();
}

}  // namespace glimmora
