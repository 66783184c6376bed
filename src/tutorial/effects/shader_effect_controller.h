#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "tutorial/effects/screen_rect.h"
#include "tutorial/effects/target_effect_controller.h"

namespace glimmora {

/// What adding an effect answers when it is refused.
inline constexpr int kNoEffect = -1;

/// Draws highlights until it is told to remove them.
class EffectDrawer {
public:
    /// Starts the closing of that highlight. An id is never given twice, so one that has ended is ignored.
    virtual void RemoveEffect(int id) = 0;

protected:
    ~EffectDrawer() = default;
};

/// Owns an image that covers the screen, and gives it a copy of its material on the first frame.
class UIShaderEffectController : public Component {
public:
    Ref<Image> background;

    void SetAlpha(float alpha) { background->color.a = alpha; }

protected:
    void OnStart() override;
};

/// Shades the screen around up to `MaxTarget` animated targets, which it hands to the shader every frame.
///
/// The shader works in a square as tall as the screen and centred on it, from 0 to 1 both ways. Its first
/// "_NTarget" entries are the targets that have a rectangle in this frame, oldest first.
class UIShaderTargetEffectController : public UIShaderEffectController, public EffectDrawer {
public:
    /// The length of the shaders' arrays.
    static constexpr int MaxTarget = 8;

    /// The seconds that the shade takes from clear to opaque; without any it comes and goes at once.
    float fadeTime = 0;

    void RemoveEffect(int id) override;
    /// Removes the oldest effect on that target.
    void RemoveEffect(const RectProvider& target);
    int RemainingTarget() const { return MaxTarget - static_cast<int>(_running.size()); }

    static Vec2 ScreenPosToShaderPos(Vec2 position);

protected:
    struct DrawnTarget {
        TargetShaderOutput shape;
        int layer = 0;
    };

    /// Answers with an id, or with `kNoEffect` when every place is taken.
    int Play(std::shared_ptr<const RectProvider> target, const TargetControllerData& data, int layer = 0);
    virtual void UpdateMaterial(Material& material, std::span<const DrawnTarget> drawn) const;

    void OnStart() override;
    void OnFrame() override;

    /// The shade while anything is drawn.
    float _alpha = 0;

private:
    struct RunningController {
        int id;
        std::shared_ptr<const RectProvider> target;
        TargetEffectController controller;
        int layer;
    };

    void Animate();
    void FadeTowards(float alpha);

    std::vector<RunningController> _running;
    std::vector<DrawnTarget> _drawn;
    int _nextId = 0;
};

}  // namespace glimmora
