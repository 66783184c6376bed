#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace glimmora {

/// The five-star prompt, on its own inactive object. A high rating goes on to the store's review.
class RateManager : public Component {
public:
    std::vector<Ref<Image>> starImgs;
    Sprite emptySprite;
    Sprite fullSprite;
    /// Hidden until a star is pressed.
    Ref<SceneObject> rateBtn;

    /// Of the standard layout. In the new one the object has a `Popup` and labels itself.
    Ref<Image> backdrop;
    Ref<SceneObject> panel;
    Ref<Label> question;
    Ref<Label> rateLabel;

    /// Shows it at most once a run, not in a run's first ten minutes, and never after a high rating.
    void ShowRate();
    /// From 1 to 5.
    void PressStar(int amount);
    void Rate();
    void CloseRateContainer();

private:
    Routine Appear();

    int _currentRating = 0;
};

}  // namespace glimmora
