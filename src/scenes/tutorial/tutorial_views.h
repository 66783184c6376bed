#pragma once

#include "tutorial/cta/prefab_view.h"
#include "tutorial/guidance/guidance_view.h"

namespace glimmora {

/// What differs between the tutorial's views in the two layouts.
struct TutorialLook {
    /// Units of the tutorial's canvas to one of the standard canvas.
    float scale = 1;
    bool flat = false;
};

/// A hand whose fingertip is the view's position, for a drag.
ACtaPrefabView& AddDraggingHand(SceneObject& parent, const TutorialLook& look);
/// A hand that points up at a button without covering it.
ACtaPrefabView& AddTappingHand(SceneObject& parent, const TutorialLook& look);

/// A paper card as tall as its title, text and invitation to tap.
AGuidanceView& AddGuidanceCard(SceneObject& parent, const TutorialLook& look);

}  // namespace glimmora
