#pragma once

#include "puzzle/state/game_kinds.h"
#include "scenes/kit/buttons.h"

namespace glimmora {

/// "Hint", "Reveal" or "Simplify": the stem of the names of a perk's objects, pictures and texts.
std::string PerkName(Perk perk);
Color PerkColor(Perk perk);
/// The illustration, in full colour.
Sprite PerkPicture(Perk perk);

/// A round button, named like "HintButton", with a badge that follows the player's count. What a press does
/// is for the caller to wire. About 84 units across on the standard canvas.
kit::ButtonParts AddPerkButton(SceneObject& parent, Perk perk, const kit::Place& place, bool flat = false);

}  // namespace glimmora
