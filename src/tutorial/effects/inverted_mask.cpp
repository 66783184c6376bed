/*
 * Gives the holes of the mask their pictures. An accepted picture gets a layer in one texture
 * array, and AddEffect passes that layer to Play with the target. UpdateMaterial then sends the
 * layers and rotations of the drawn targets to the shader. The list and the array go together: a
 * picture's index in _alreadyAddedTextures is its layer in _textures.
 */
#include "tutorial/effects/inverted_mask.h"

#include <algorithm>

#include "engine/base/log.h"

namespace glimmora {

int MultipleInvertedMaskController::AddEffect(std::shared_ptr<const RectProvider> target,
                                              const SingleMaskData& data) {
    const std::optional<int> layer = TryAddNewTexture(data.Mask);
    return layer ? Play(std::move(target), data, *layer) : kNoEffect;
}

std::optional<int> MultipleInvertedMaskController::TryAddNewTexture(const Sprite& mask) {
    const auto known = std::ranges::find(_alreadyAddedTextures, mask);
    // For a new picture find returns the end, so the difference is the count, which is the next
    // free layer: with two pictures known, the third gets 2.
    const auto layer = static_cast<int>(known - _alreadyAddedTextures.begin());
    if (known != _alreadyAddedTextures.end()) return layer;

    if (const std::string reason = ReasonToRefuse(mask); !reason.empty()) {
        Log::Error(reason);
        return std::nullopt;
    }
    // The first accepted picture sets the size and format of the array, which later ones must
    // match.
    if (!_textures) _textures.emplace(IVec2(mask.Size()), mask.Format(), kMaxTexture);
    _textures->CopyLayer(layer, mask);
    _alreadyAddedTextures.push_back(mask);
    return layer;
}

// An empty result means that the mask is accepted. The null test has to come first, as later ones
// ask the picture for its format and size.
std::string MultipleInvertedMaskController::ReasonToRefuse(const Sprite& mask) const {
    if (!mask) return "Texture is null";
    // The hole is the picture's alpha, which the other formats lack.
    if (mask.Format() != TextureFormat::Rgba32) {
        return fmt::format(
            "Texture format {} for texture {} is not supported, the mask will not be shown. Use an "
            "uncompressed texture with an alpha channel.",
            NameOf(mask.Format()), mask.Path());
    }
    if (!TextureArray::IsSupported()) return "System does'not support 2D array textures";
    if (_textures && IVec2(mask.Size()) != _textures->Size()) {
        return fmt::format("The mask {} will not be shown: it is not {}x{} like the others.", mask.Path(),
                           _textures->Size().x, _textures->Size().y);
    }
    if (std::ssize(_alreadyAddedTextures) == kMaxTexture) {
        return fmt::format("The mask {} will not be shown: {} others are in use.", mask.Path(), kMaxTexture);
    }
    return {};
}

void MultipleInvertedMaskController::UpdateMaterial(Material& material,
                                                    std::span<const DrawnTarget> drawn) const {
    UIShaderTargetEffectController::UpdateMaterial(material, drawn);
    // Entry i must belong to drawn[i], and drawn must not hold more than MaxTarget entries. Unused
    // entries stay 0.
    std::array<float, MaxTarget> rotations{};
    std::array<float, MaxTarget> layers{};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        rotations[i] = drawn[i].shape.Rotation;
        layers[i] = static_cast<float>(drawn[i].layer);
    }
    if (_textures) material.SetTextureArray("_TargetTextures", *_textures);
    material.SetFloats("_TargetRotations", rotations);
    material.SetFloats("_TargetTextureIds", layers);
}

}  // namespace glimmora
