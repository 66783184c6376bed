#include "engine/render/gl/gl_materials.h"

#include "engine/render/gl/gl_textures.h"

namespace glimmora {

template <class Pictures>
void GlMaterials::Bind(const Pictures& pictures, GLenum target, GLint uniform, GLint unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    auto found = std::find_if(_textures.begin(), _textures.end(), [&](const Texture& texture) {
        const auto* held = std::get_if<Pictures>(&texture.pictures);
        return held && *held == pictures;
    });
    if (found == _textures.end()) found = _textures.insert(found, {pictures, GlTextures::From(pictures)});
    found->used = true;
    glBindTexture(target, found->texture.Name());
    glUniform1i(uniform, unit);
    glActiveTexture(GL_TEXTURE0);
}

void GlMaterials::Use(const Material& material, IVec2 viewport) {
    const GlProgram& program = _programs.try_emplace(material.Shader(), material.Shader()).first->second;
    program.Use(viewport);
    GLint unit = 0;
    for (const auto& [name, value] : material.AllValues()) {
        const GLint uniform = program.Uniform(name.c_str());
        if (const auto* floats = std::get_if<std::vector<float>>(&value)) {
            glUniform1fv(uniform, static_cast<GLsizei>(floats->size()), floats->data());
        } else if (const auto* vectors = std::get_if<std::vector<ShaderVector>>(&value)) {
            glUniform4fv(uniform, static_cast<GLsizei>(vectors->size()),
                         reinterpret_cast<const float*>(vectors->data()));
        } else if (const auto* picture = std::get_if<Sprite>(&value)) {
            Bind(*picture, GL_TEXTURE_2D, uniform, ++unit);
        } else {
            Bind(std::get<TextureArray>(value), GL_TEXTURE_2D_ARRAY, uniform, ++unit);
        }
    }
}

void GlMaterials::Sweep() {
    std::erase_if(_textures, [](const Texture& texture) { return !texture.used; });
    for (Texture& texture : _textures) texture.used = false;
}

}  // namespace glimmora
