#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material.h"

namespace glimmora {

/// The programs and textures of materials, made when they are first drawn.
class GlMaterials {
public:
    /// Makes the material's program current, with its values. Texture unit 0 is left alone.
    void Use(const Material& material, IVec2 viewport);
    /// Frees the textures that were not used since the last call.
    void Sweep();

private:
    struct Texture {
        Material::Value pictures;
        GlTexture texture;
        bool used = true;
    };

    template <class Pictures>
    void Bind(const Pictures& pictures, GLenum target, GLint uniform, GLint unit);

    std::map<std::string, GlProgram> _programs;
    std::vector<Texture> _textures;
};

}  // namespace glimmora
