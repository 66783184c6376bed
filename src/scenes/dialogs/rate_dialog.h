#pragma once

#include "meta/popups/rate_manager.h"

namespace glimmora {

/// The five-star prompt, wired and inactive. `parent` covers the screen.
RateManager& AddRateDialog(SceneObject& parent);

/// The row of stars that both layouts' prompts have, wired to `prompt`.
void AddRatingStars(SceneObject& parent, const RectTransform& place, RateManager& prompt);

}  // namespace glimmora
