#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// Shows on a perk's button how many the player has, or "+" for none. It saves the player's record whenever
/// any count changes.
class ButtonPerk : public Component {
public:
    Perk perk = Perk::Hint;
    /// Shown while the tutorial makes perks free.
    Ref<SceneObject> infiniteMarker;
    Ref<Label> nPerkLabel;

    void ButtonCallback() { Render(); }

private:
    void OnStart() override;
    void OnPerkChanged();
    void Render();
};

}  // namespace glimmora
