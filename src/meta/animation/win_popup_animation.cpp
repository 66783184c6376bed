/*
 * Notes the designed alpha and heights at creation, then at each showing puts the parts in their
 * starting state and schedules the tweens that bring them back. The rewards are matched to their
 * heights by index, so the list must keep its order and length after creation.
 */
#include "meta/animation/win_popup_animation.h"

#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "meta/audio/audio_manager.h"

namespace glimmora {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kParticlesStart = 0.5f;
constexpr float kRewardsStart = 1;
constexpr float kRewardStagger = 0.25f;
/// In screen pixels.
constexpr float kRewardStartHeight = -1500;

}  // namespace

void WinPopupAnimation::OnCreate() {
    _backgroundAlpha = background->Get<Image>()->color.a;
    for (const auto& reward : rewardUI) _rewardHeights.push_back(reward->rect.position.y);
}

void WinPopupAnimation::Animate() {
    const Ref<Button> dismiss = background->Get<Button>();
    dismiss->SetInteractable(false);
    seq.OnStart([] { PlaySound(Sounds::ShowPrice); });
    // The sequence completes only after its last tween, so the button stays off until the final
    // reward has landed.
    seq.OnComplete([dismiss] { dismiss->SetInteractable(true); });

    Image& shade = *background->Get<Image>();
    shade.color.a = 0;
    seq.Insert(0, Tweens::Fade(shade, _backgroundAlpha, kStepSeconds).Eased(Ease::OutBack));
    for (const auto& particles : particleUI) seq.Insert(kParticlesStart, GrowIn(*particles, kStepSeconds));

    for (std::size_t i = 0; i < rewardUI.size(); ++i) {
        SceneObject& reward = *rewardUI[i];
        // Only the height changes. The start is given in screen pixels, while the tween's target
        // is a position in the rect's own layout.
        reward.SetScreenPosition({reward.ScreenPosition().x, kRewardStartHeight});
        // Three rewards start at 1, 1.25 and 1.5 s, and the last lands at 2 s.
        seq.Insert(kRewardsStart + kRewardStagger * static_cast<float>(i),
                   Tweens::MoveY(reward, _rewardHeights[i], kStepSeconds).Eased(Ease::OutBack));
    }
}

}  // namespace glimmora
