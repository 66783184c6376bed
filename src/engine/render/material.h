#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/sprite.h"

namespace glimmora {

/// One `vec4` of a shader.
using ShaderVector = std::array<float, 4>;

/// Pictures of one size and format that a shader reads as the layers of a `sampler2DArray`. It is a value:
/// after a change, give it to the material again.
class TextureArray {
public:
    /// Every GL ES 3 device has texture arrays; `SetSupported` lets a test play one that does not.
    static bool IsSupported();
    static void SetSupported(bool supported);

    /// All layers start transparent. Throws `std::invalid_argument` for a size or depth that no device has.
    TextureArray(IVec2 size, TextureFormat format, int depth);

    /// Throws `std::invalid_argument` for a layer out of range, or a picture of another size or format.
    void CopyLayer(int layer, const Sprite& picture);

    IVec2 Size() const { return _size; }
    TextureFormat Format() const { return _format; }
    const std::vector<Sprite>& Layers() const { return _layers; }

    bool operator==(const TextureArray&) const = default;

private:
    IVec2 _size;
    TextureFormat _format;
    std::vector<Sprite> _layers;
};

/// A fragment shader with values for its uniforms. An image that has one is filled by it. A copy is
/// independent of the original.
///
/// The shader is GLSL ES 3.00. It gets `in vec2 uv`, from (0, 0) at the image's bottom left to (1, 1), and
/// `in vec4 tint`, the image's colour. Textures have (0, 0) at their bottom left too. The tint, the textures
/// and the shader's output are all premultiplied by alpha.
class Material {
public:
    using Value = std::variant<std::vector<float>, std::vector<ShaderVector>, Sprite, TextureArray>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// `shader` is a resource path, such as "Shaders/vignette.frag".
    explicit Material(std::string shader) : _shader(std::move(shader)) {}

    void SetFloat(std::string_view name, float value);
    void SetFloats(std::string_view name, std::span<const float> values);
    void SetVectors(std::string_view name, std::span<const ShaderVector> values);
    void SetTexture(std::string_view name, const Sprite& picture);
    void SetTextureArray(std::string_view name, const TextureArray& pictures);

    /// What was set; zero or empty when nothing was.
    float GetFloat(std::string_view name) const;
    std::vector<float> GetFloats(std::string_view name) const;
    std::vector<ShaderVector> GetVectors(std::string_view name) const;

    const std::string& Shader() const { return _shader; }
    const Values& AllValues() const { return _values; }

    bool operator==(const Material&) const = default;

private:
    std::string _shader;
    Values _values;
};

}  // namespace glimmora
