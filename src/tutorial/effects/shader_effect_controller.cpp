/*
 * Turns each highlight's screen rectangle into shader coordinates, animates it and hands the
 * result to the image's own copy of the material. A frame rebuilds the drawn list from the running
 * entries, uploads it, then fades the shade by whether anything was drawn. Removing an effect just
 * starts its closing, so the entry counts against the limit until that animation ends.
 */
#include "tutorial/effects/shader_effect_controller.h"

#include <algorithm>

#include "core/ui/rect_widgets.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/display.h"
#include "engine/scene/scene_object.h"

namespace glimmora {

void UIShaderEffectController::OnStart() {
    if (!background->material) throw std::logic_error("The image of a shader effect needs a material.");
    // Copied, since the values written later would otherwise reach everything that shares this
    // material.
    background->material = std::make_shared<Material>(*background->material);
}

Vec2 UIShaderTargetEffectController::ScreenPosToShaderPos(Vec2 position) {
    const Vec2 screen = Display::Size();
    // On a 1080 by 1920 screen the margin is 840 / 1920 / 2 = 0.21875, so x runs from 0.21875 to
    // 0.78125. Points off the screen are moved to its edge.
    const float margin = (screen.y - screen.x) / screen.y / 2;
    return {Lerp(margin, 1 - margin, Clamp01(position.x / screen.x)), Clamp01(position.y / screen.y)};
}

int UIShaderTargetEffectController::Play(std::shared_ptr<const RectProvider> target,
                                         const TargetControllerData& data, int layer) {
    if (RemainingTarget() == 0) {
        Log::Warning(
            "Max Vignette Reached {}, consider updating MaxTarget and array size in the associated shader",
            MaxTarget);
        return kNoEffect;
    }
    _running.push_back({_nextId, std::move(target), TargetEffectController(data), layer});
    _running.back().controller.Play();
    return _nextId++;
}

void UIShaderTargetEffectController::RemoveEffect(int id) {
    const auto entry = std::ranges::find(_running, id, &RunningController::id);
    if (entry != _running.end()) entry->controller.Stop();
}

void UIShaderTargetEffectController::RemoveEffect(const RectProvider& target) {
    // Compared by address: another provider with the same rectangle does not match.
    const auto entry = std::ranges::find(_running, &target, [](const auto& e) { return e.target.get(); });
    if (entry != _running.end()) entry->controller.Stop();
}

void UIShaderTargetEffectController::OnStart() {
    UIShaderEffectController::OnStart();
    background->Object().GetOrAdd<PreserveAspectRatioFitScreen>();
    UpdateMaterial(*background->material, {});
    SetAlpha(0);
}

void UIShaderTargetEffectController::OnFrame() {
    // An entry is still drawn in the frame that ends it, so one more pass is needed to empty the
    // drawn list.
    if (!_running.empty() || !_drawn.empty()) {
        Animate();
        UpdateMaterial(*background->material, _drawn);
    }
    FadeTowards(_drawn.empty() ? 0 : _alpha);
}

void UIShaderTargetEffectController::Animate() {
    _drawn.clear();
    for (RunningController& entry : _running) {
        if (const std::optional<ScreenRect> rect = entry.target->TryGetScreenRect()) {
            // Both sides are divided by the height, as the shader's square is that tall: 192 by 96
            // pixels on a height of 1920 give 0.1 by 0.05.
            const TargetShaderOutput target{rect->Size / Display::Size().y,
                                            ScreenPosToShaderPos(rect->Center), rect->Rotation};
            _drawn.push_back({entry.controller.Apply(target), entry.layer});
        } else {
            // It keeps its place, and goes out when its target is back.
            entry.controller.Stop();
        }
    }
    std::erase_if(_running, [](const RunningController& entry) { return !entry.controller.IsRunning(); });
}

void UIShaderTargetEffectController::FadeTowards(float alpha) {
    const float shown = background->color.a;
    const float reach = fadeTime > 0 ? Clock::Delta() / fadeTime : 1;
    // With a fade of 0.5 s and a frame of 0.02 s the reach is 0.04, so going from 0.5 towards 0.8
    // shows 0.54.
    SetAlpha(std::clamp(alpha, shown - reach, shown + reach));
}

void UIShaderTargetEffectController::UpdateMaterial(Material& material,
                                                    std::span<const DrawnTarget> drawn) const {
    // Sent at full length, with zeros past the count. The drawn entries fit, because `Play`
    // refuses a ninth.
    std::array<ShaderVector, MaxTarget> centers{};
    std::array<ShaderVector, MaxTarget> sizes{};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        centers[i] = {drawn[i].shape.Center.x, drawn[i].shape.Center.y, 0, 0};
        sizes[i] = {drawn[i].shape.Radius.x, drawn[i].shape.Radius.y, 0, 0};
    }
    material.SetVectors("_TargetCenters", centers);
    material.SetVectors("_TargetSizes", sizes);
    material.SetFloat("_NTarget", static_cast<float>(drawn.size()));
}

}  // namespace glimmora
