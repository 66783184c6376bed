/*
 * Finds where a target is on the screen: the target asks its provider, which measures a scene
 * object or forwards the question to a target. `OnCreate` ties the provider to its target, and
 * without that tie only an override can be measured.
 */
#include "tutorial/effects/target.h"

#include <utility>

#include "engine/base/log.h"

namespace glimmora {

void TargetRectProvider::Initialize(Target& target) {
    _target = target;
}

std::optional<ScreenRect> TargetRectProvider::TryGetScreenRect() const {
    if (!_target) return std::nullopt;
    // Reached again while its own question is still open, so the chain has led back here. The
    // empty answer ends the recursion, and the error is logged once per provider.
    if (_isAsking) {
        if (!std::exchange(_hasLooped, true)) {
            Log::Error("The rectangle provider of {} forwards to itself.", _target->Object().Path());
        }
        return std::nullopt;
    }
    _isAsking = true;
    const std::optional<ScreenRect> rect = _target->TryGetScreenRect();
    _isAsking = false;
    return rect;
}

std::optional<ScreenRect> TargetCanvasRectProvider::TryGetScreenRect() const {
    const SceneObject* area = areaOverride.Get();
    if (!area && _target) area = &_target->Object();
    if (!area || !area->IsActiveInTree()) return std::nullopt;

    const auto [bottomLeft, topLeft, topRight, bottomRight] = area->ScreenCorners();
    const float degrees = area->ScreenRotation();
    // The lengths of the edges give the size even when the object is turned. The angle is brought
    // into one full turn: -90 degrees become 270.
    return ScreenRect{
        .Center = area->ScreenPosition(),
        .Size = {Length(bottomRight - bottomLeft), Length(topLeft - bottomLeft)},
        .Rotation = (degrees - 360 * std::floor(degrees / 360)) / kDegreesPerRadian,
    };
}

std::optional<ScreenRect> Target::TryGetScreenRect() const {
    return targetRectProvider ? targetRectProvider->TryGetScreenRect() : std::nullopt;
}

// Not left to the first frame: a step may show an object and point at it in one go.
void Target::OnCreate() {
    if (!targetRectProvider) targetRectProvider = std::make_shared<TargetCanvasRectProvider>();
    targetRectProvider->Initialize(*this);
}

}  // namespace glimmora
