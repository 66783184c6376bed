#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_program.h"

namespace glimmora {

/// The least that GL must do for a board at 1080x1920: one backdrop, one panel and 260 glyph quads.
/// Everything is uploaded once, nothing is cleared, and the backdrop is not blended. It needs a current
/// context.
class BareLoop {
public:
    BareLoop();

    /// Returns when GL has finished.
    void DrawFrame() const;

private:
    GlProgram _program{"Shaders/textured.frag"};
    GlTexture _backdrop;
    GlTexture _atlas;
    GlVertexArray _layout;
    GlBuffer _vertices;
};

}  // namespace glimmora
