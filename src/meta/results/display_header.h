#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace glimmora {

/// The header of the new layout's board: it shows the object of the mode being played, with its category, its
/// difficulty or the daily countdown.
class DisplayHeader : public Component {
public:
    std::vector<Ref<Label>> difficultyTexts;
    std::vector<Ref<Label>> themes;
    Ref<Label> timerText;
    Ref<SceneObject> questContainer;
    Ref<SceneObject> freeContainer;
    Ref<SceneObject> themeContainer;
    Ref<SceneObject> dailyContainer;

    void Render();

private:
    void OnStart() override { Render(); }
    void OnFrame() override;
};

}  // namespace glimmora
