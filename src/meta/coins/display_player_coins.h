#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace glimmora {

/// The coin counter. It shows the player's coins whenever it is enabled or asked to.
class DisplayPlayerCoins : public Component {
public:
    Ref<Label> value;
    /// One flying coin. It is made under the source's parent, and lands 45 units from the counter's left end.
    Template<> wonCoinGO;
    /// The progress of a flight, over 0 to 1.
    Curve smoothStartEnd;

    /// Activates the counter and shows the count. With a source, coins then fly from there into the counter,
    /// which hides when they have all arrived.
    void Render(SceneObject* from = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }

private:
    void StopAnimation();
    Routine AnimationWonCoins(Ref<SceneObject> origin);

    Tween _scaling;
    std::vector<Ref<SceneObject>> _coins;
};

}  // namespace glimmora
