#pragma once

#include "engine/ui/controls/button.h"
#include "meta/popups/rate_manager.h"

namespace glimmora {

/// The five-star prompt, wired and inactive. `parent` covers the screen.
RateManager& AddRateDialog(SceneObject& parent);

/// What the prompts of both layouts share: puts the stars at the top of `body`, and wires them and the
/// buttons.
void AddRatingPrompt(SceneObject& body, RateManager& prompt, Button& close, Button& rate);

}  // namespace glimmora
