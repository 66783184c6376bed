/*
 * Compares the mesh's upright box on the screen with the container's, multiplies the mesh's scale
 * by the ratio, and moves it to the container's position. The measured size includes the current
 * scale, so each factor builds on the one before.
 */
#include "core/spatial/ui_3d_fit.h"

namespace glimmora {

glm::vec3 MeshBounds::WorldSize() const {
    return {Object().ToScreen().Bounds(Box::Around({}, Vec2(size))).Size(), size.z * std::abs(depthScale)};
}

void MeshBounds::ScaleBy(glm::vec3 factor) {
    Rect().scale *= Vec2(factor);
    depthScale *= factor.z;
}

void UI3DFit::OnCreate() {
    // A container that was set before creation is kept.
    if (!_container) ResetScale();
}

void UI3DFit::SetTarget(Ref<MeshBounds> target) {
    _target = std::move(target);
    Resize();
}

void UI3DFit::SetContainer(Ref<SceneObject> container) {
    _container = std::move(container);
    Resize();
}

void UI3DFit::Resize() {
    if (!_container || !_target) return;
    const Vec2 mesh(_target->WorldSize());
    const Vec2 room = _container->ScreenBounds().Size();
    if (mesh.y == 0 || room.y == 0) return;

    // No factor widens a mesh that has no width.
    const float byHeight = room.y / mesh.y;
    const float byWidth = mesh.x == 0 ? byHeight : room.x / mesh.x;
    // A 2 by 4 mesh in a 6 by 8 room has ratios 3 and 2: it scales by 2 on all axes, or by (3, 2,
    // 1) when the aspect is free.
    _wantedScale = _preserveAspect ? glm::vec3(std::min(byWidth, byHeight)) : glm::vec3(byWidth, byHeight, 1);
    _target->ScaleBy(_wantedScale);
    _target->Object().SetScreenPosition(_container->ScreenPosition());
}

}  // namespace glimmora
