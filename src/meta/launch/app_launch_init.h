#pragma once

#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "meta/designs/design_settings.h"

namespace glimmora {

struct TutorialSettings;

/// Fills the launch screen's bar until the SDK has started, however that went, then loads the player and
/// opens the first screen: the board for a player who has the first level to learn, else the menu.
class AppLaunchInit : public Component {
public:
    /// The designers' data of one layout. Only that of the layout in use is made.
    struct ArtSet {
        std::function<std::shared_ptr<const TutorialSettings>()> tutorialSettings;
        std::function<DesignSettings()> designSettings;
    };

    ArtSet standardArt;
    ArtSet newLayoutArt;
    /// Made to cover the screen at its picture's shape of 1 by 2.
    Ref<SceneObject> bg;
    Ref<Image> progressBar;
    /// The longest wait for the studio's remote configuration, in seconds.
    float maxLoading = 5;
    /// The bar's fill, over the first three seconds as 0 to 1.
    Curve loadingCurve;

    void OnGameReady();
    /// Reports the game's switches as user properties.
    static void InitializeUserProperties();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine WaitForGARemoteConfig();
    Routine ShowProgress();
    void InstallArtSet() const;
    void OpenMenu() const;

    bool _sdkReady = false;
    bool _gaRemoteFetched = false;
    /// The durations of both waits added up, though they run side by side.
    float _loadingTime = 0;
    float _remoteLoadingTime = 0;
};

}  // namespace glimmora
