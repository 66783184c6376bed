/*
 * Draws one design's tile and shakes its lock on a tap. The lock and the marker are worked out in
 * `SetData` from the player's level and the current background, so it has to be called again when
 * either changes.
 */
#include "meta/designs/design_view.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "meta/designs/background.h"

namespace glimmora {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 1;
constexpr float kSwingsPerSecond = 10;

}  // namespace

void DesignView::SetData(const DesignData& data) {
    _data = data;
    bgIcon->sprite = data.mini;
    if (lockedLabel) lockedLabel->text = lockedText(data.LevelToComplete());
    for (const auto& marker : selectedMarkers) marker->SetActive(data.id == Background::idx);
    if (lockedContainer) lockedContainer->SetActive(data.Locked());
    if (openContainer) openContainer->SetActive(!data.Locked());
}

void DesignView::ButtonClicked() {
    if (_data.Locked() && lockedContainer) Shake();
    Clicked.Raise(*this);
}

void DesignView::Shake() {
    const auto swing = [this](float t) {
        // Half a second at 10 makes 5 half-waves of the sine, while the factor 1 - t shrinks them
        // from one degree to none. The lock therefore ends upright.
        const float swings = t * kShakeSeconds * kSwingsPerSecond;
        lockedContainer->rect.rotation = kShakeDegrees * (1 - t) * std::sin(swings * kPi);
    };
    // A second tap would otherwise leave two tweens writing the same rotation.
    _shake.Kill();
    _shake = Tweens::Value(*this, 0, 1, kShakeSeconds, swing).Eased(Ease::Linear);
}

}  // namespace glimmora
