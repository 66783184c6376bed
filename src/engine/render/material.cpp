#include "engine/render/material.h"

#include <stdexcept>

#include <fmt/core.h>

namespace glimmora {
namespace {

// What GL ES 3 guarantees.
constexpr int kMaxSide = 2048;
constexpr int kMaxDepth = 256;

bool arraysSupported = true;

template <class T>
T ValueOf(const Material::Values& values, std::string_view name) {
    const auto found = values.find(name);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

}  // namespace

bool TextureArray::IsSupported() {
    return arraysSupported;
}

void TextureArray::SetSupported(bool supported) {
    arraysSupported = supported;
}

TextureArray::TextureArray(IVec2 size, TextureFormat format, int depth) : _size(size), _format(format) {
    if (std::min({size.x, size.y, depth}) < 1 || std::max(size.x, size.y) > kMaxSide || depth > kMaxDepth) {
        throw std::invalid_argument(
            fmt::format("A texture array cannot have {} layers of {}x{}", depth, size.x, size.y));
    }
    _layers.resize(static_cast<std::size_t>(depth));
}

void TextureArray::CopyLayer(int layer, const Sprite& picture) {
    if (layer < 0 || layer >= std::ssize(_layers)) {
        throw std::invalid_argument(
            fmt::format("A texture array of {} layers has no layer {}", _layers.size(), layer));
    }
    if (IVec2(picture.Size()) != _size || picture.Format() != _format) {
        throw std::invalid_argument(fmt::format("The picture {} is not {}x{} {} like its texture array",
                                                picture.Path(), _size.x, _size.y, NameOf(_format)));
    }
    _layers[static_cast<std::size_t>(layer)] = picture;
}

void Material::SetFloat(std::string_view name, float value) {
    SetFloats(name, {&value, 1});
}

void Material::SetFloats(std::string_view name, std::span<const float> values) {
    _values[std::string(name)] = std::vector(values.begin(), values.end());
}

void Material::SetVectors(std::string_view name, std::span<const ShaderVector> values) {
    _values[std::string(name)] = std::vector(values.begin(), values.end());
}

void Material::SetTexture(std::string_view name, const Sprite& picture) {
    _values[std::string(name)] = picture;
}

void Material::SetTextureArray(std::string_view name, const TextureArray& pictures) {
    _values[std::string(name)] = pictures;
}

float Material::GetFloat(std::string_view name) const {
    const std::vector<float> values = GetFloats(name);
    return values.empty() ? 0 : values.front();
}

std::vector<float> Material::GetFloats(std::string_view name) const {
    return ValueOf<std::vector<float>>(_values, name);
}

std::vector<ShaderVector> Material::GetVectors(std::string_view name) const {
    return ValueOf<std::vector<ShaderVector>>(_values, name);
}

}  // namespace glimmora
