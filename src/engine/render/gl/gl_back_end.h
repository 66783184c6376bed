#pragma once

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_materials.h"

namespace glimmora {

/// Draws lists with GL ES 3. A context must be current for as long as it lives.
class GlBackEnd {
public:
    GlBackEnd();

    void Apply(const TextureChanges& changes);
    /// Draws into the window with the list's bottom left at `corner`, and black around it.
    void Draw(const DrawList& list, IVec2 corner, IVec2 windowSize);
    /// Draws into memory instead.
    Bitmap Capture(const DrawList& list);

private:
    void DrawBatches(const DrawList& list);

    GlProgram _textured{"Shaders/textured.frag"};
    GlMaterials _materials;
    std::unordered_map<TextureId, GlTexture> _textures;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

}  // namespace glimmora
