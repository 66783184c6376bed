#include "scenes/tutorial/tutorial_objects.h"

#include "engine/scene/scenes.h"
#include "scenes/kit/basics.h"
#include "tutorial/flow/tutorial_manager.h"

namespace glimmora {

void AddTutorialManager() {
    SceneObject& root = Scenes::Create("TutorialManager");
    root.Add<TutorialManager>();
    kit::AddCanvas("TutorialCanvas", kit::kTutorialOrder).SetParent(root);
}

std::shared_ptr<const TutorialSettings> StandardTutorialSettings() {
    return nullptr;
}

std::shared_ptr<const TutorialSettings> NewLayoutTutorialSettings() {
    return nullptr;
}

}  // namespace glimmora
