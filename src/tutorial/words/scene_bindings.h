#pragma once

#include "tutorial/cta/cta_target.h"
#include "tutorial/flow/tutorial_settings.h"

namespace glimmora {

/// Lays a target over the targeted word, from the centre of its first letter to that of its last and as
/// thick as a selection bar. Outside a tutorial it destroys its object.
class SetTargetOnCurrentWord : public Component {
public:
    /// Disabled while there is no word to lie on.
    Ref<CtaTarget> target;
    /// Whose units the target's size is in.
    Ref<SceneObject> canvas;

protected:
    void OnStart() override;

private:
    void UpdateTarget();
};

/// Lets a scene hand its own settings to the tutorial's manager.
class SetTutorialSettings : public Component {
public:
    std::shared_ptr<const TutorialSettings> settings;

protected:
    void OnCreate() override;
};

}  // namespace glimmora
