/*
 * Adds one smoothness, common to all clearings, to what the base class animates and sends to the
 * shader.
 */
#pragma once

#include "tutorial/effects/shader_effect_controller.h"

namespace glimmora {

/// Darkens the screen around soft-edged clearings.
class MultipleVignetteController : public UIShaderTargetEffectController {
public:
    int AddEffect(std::shared_ptr<const RectProvider> target, const VignetteData& data) {
        return Play(std::move(target), data);
    }

    void SetGlobalSettings(float alpha, float smoothness) {
        _alpha = alpha;
        // Reaches the shader at the next material update; frames with nothing running or drawn
        // make none.
        _smoothness = smoothness;
    }

protected:
    void UpdateMaterial(Material& material, std::span<const DrawnTarget> drawn) const override {
        UIShaderTargetEffectController::UpdateMaterial(material, drawn);
        material.SetFloat("_Smoothness", _smoothness);
    }

private:
    float _smoothness = 0;
};

}  // namespace glimmora
