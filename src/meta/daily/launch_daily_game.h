#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// One difficulty of the daily popup, on the object of its button. It is locked, waiting with its gift, or
/// completed with the day's best time.
class LaunchDailyGame : public Component {
public:
    Difficulty difficulty = Difficulty::Easy;
    std::vector<Ref<Label>> difficultyLabels;
    /// The one says from which level it opens, the other the best time. Each is shown only when it applies.
    Ref<Label> unlockedLabel;
    Ref<Label> bestScoreLabel;
    Ref<SceneObject> giftAvailable;
    /// Both are optional.
    Ref<SceneObject> completedMarker;
    Ref<SceneObject> lock;
    /// How far the name moves up to make room for a second line.
    float nameLift = 0;

    /// Styles the button, which opens at player level `min`.
    void SetUnlockLevel(int min);
    bool HasGift() const { return giftAvailable->IsActive(); }
    void ButtonClicked();
};

}  // namespace glimmora
