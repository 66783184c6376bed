#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/scene_object.h"

namespace glimmora {

/// The box that a mesh takes up around its object's pivot. It draws nothing.
class MeshBounds : public Component {
public:
    /// In the object's own units.
    glm::vec3 size{1};
    /// The third axis of the object's scale, which its rectangle lacks.
    float depthScale = 1;

    /// Of the upright box around it, as scaled and turned on the screen.
    glm::vec3 WorldSize() const;
    void ScaleBy(glm::vec3 factor);
};

/// Scales a mesh to fit a rectangle of the UI, and moves it there. The container is its own object unless
/// another is set.
class UI3DFit : public Component {
public:
    explicit UI3DFit(bool preserveAspect = true) : _preserveAspect(preserveAspect) {}

    /// The factor that was applied last.
    glm::vec3 Scale() const { return _wantedScale; }
    MeshBounds* Target() const { return _target.Get(); }

    /// These resize at once.
    void SetTarget(Ref<MeshBounds> target);
    void SetContainer(Ref<SceneObject> container);
    void ResetScale() { SetContainer(Object()); }

    /// Does nothing while the mesh or the container is missing or has no height.
    void Resize();

private:
    void OnCreate() override;

    Ref<MeshBounds> _target;
    bool _preserveAspect;
    Ref<SceneObject> _container;
    glm::vec3 _wantedScale{};
};

}  // namespace glimmora
