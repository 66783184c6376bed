#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/designs/design_view.h"

namespace glimmora {

/// What a won grid has to show.
struct WinData {
    int coinWon = 0;
    /// Offers the ad that multiplies the coins.
    bool showRewarded = false;
    bool showPraise = false;
    /// The levels completed towards the next design, 1 to 10; 0 hides the bar.
    int progress = 0;
    /// In seconds; hidden unless above 0.
    int newBestTime = 0;
};

/// The results of the new layout's board. Its rows bounce in one after another.
class WinScreen : public Component {
public:
    /// Slides in from the left.
    Ref<SceneObject> header;
    /// Optional.
    Ref<SceneObject> praise;
    Ref<SceneObject> reward;
    std::vector<Ref<Label>> coinRewardTexts;
    Ref<SceneObject> progressContainer;
    Ref<Image> progressBar;
    Ref<Label> progressText;
    Ref<DesignView> nextDesign;
    DesignSettings designSettings;
    Ref<SceneObject> timeContainer;
    Ref<Label> newBestTime;
    Ref<SceneObject> rewardButton;
    std::vector<Ref<SceneObject>> nextButtons;

    /// Activates the screen, fills it and plays its entrance.
    void SetData(const WinData& data);

private:
    void Animate(const WinData& data);
    Sequence AnimateProgress(int progress);
    void ShowCount(int levels);

    Sequence _entrance;
};

/// The popup of the new layout that presents the design just won.
class CollectDesignPopup : public Component {
public:
    DesignSettings settings;
    Ref<DesignView> view;

private:
    void OnStart() override;
};

}  // namespace glimmora
