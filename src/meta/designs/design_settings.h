#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace glimmora {

/// One background that the player can earn.
struct DesignData {
    static constexpr int kLevelsPerDesign = 10;

    /// 0 is the default design.
    int id = 0;
    /// The picture, in the list and behind the screens.
    Sprite mini;

    /// The quest level whose completion earns it.
    int LevelToComplete() const { return id * kLevelsPerDesign; }
    bool Locked() const;
};

/// The catalogue of designs.
struct DesignSettings {
    std::vector<DesignData> designs;

    /// By ascending id.
    std::vector<DesignData> GetAllDesigns() const;
    /// Id 0 without a picture when there is none.
    DesignData GetDesign(int id) const;
};

}  // namespace glimmora
