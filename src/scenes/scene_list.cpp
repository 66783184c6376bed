/*
 * Ties each scene's name to the function that builds it.
 */
#include "scenes/scene_list.h"

#include "engine/scene/scenes.h"
#include "scenes/board/board_scene.h"
#include "scenes/board/new_board_scene.h"
#include "scenes/debug/ad_test_scene.h"
#include "scenes/gallery/kit_gallery.h"
#include "scenes/launch/launch_scene.h"
#include "scenes/launch/splash_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/new_layout/new_menu_scene.h"

namespace glimmora {

void RegisterScenes() {
    // The order counts: the first two entries must stay first to keep their indexes.
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Launch", BuildLaunchScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register("Board2", BuildBoardScene);
    // Qualified because an unqualified BuildMenuScene is the builder of the other menu, registered
    // above.
    Scenes::Register("MenuNewDA", flat::BuildMenuScene);
    Scenes::Register("BoardNewDA", BuildNewBoardScene);
    Scenes::Register("AdTest", BuildAdTestScene);
    Scenes::Register("KitGallery", BuildKitGallery);
}

}  // namespace glimmora
