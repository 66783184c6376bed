#pragma once

#include "tutorial/effects/shader_effect_controller.h"

namespace glimmora {

/// Darkens the screen but for a hole at each target, shaped by a picture.
///
/// The pictures are the layers of one texture array, where they stay for good. So there can be eight, all
/// with the size and format of the first. A mask with any other is refused, and the reason logged.
class MultipleInvertedMaskController : public UIShaderTargetEffectController {
public:
    /// Answers with an id, or with `kNoEffect`.
    int AddEffect(std::shared_ptr<const RectProvider> target, const SingleMaskData& data);
    void SetGlobalSettings(float alpha) { _alpha = alpha; }

    /// The layer that holds the picture, which is added if it is new; empty when it is refused.
    std::optional<int> TryAddNewTexture(const Sprite& mask);

protected:
    void UpdateMaterial(Material& material, std::span<const DrawnTarget> drawn) const override;

private:
    static constexpr int kMaxTexture = 8;

    /// Empty when a picture that is not in the array yet can be added.
    std::string ReasonToRefuse(const Sprite& mask) const;

    std::optional<TextureArray> _textures;
    /// By layer.
    std::vector<Sprite> _alreadyAddedTextures;
};

}  // namespace glimmora
