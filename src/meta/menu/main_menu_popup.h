#pragma once

#include "engine/ui/image.h"

namespace glimmora {

/// The main page of the new layout's menu. Its bar shows how far the player's themes are won, and never less
/// than a sliver once there is one.
class MainMenuPopup : public Component {
public:
    Ref<Image> categoryFill;

private:
    void OnStart() override;
};

}  // namespace glimmora
