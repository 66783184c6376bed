#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace glimmora {

/// The pictures of one theme.
struct ThemeData {
    std::string category;
    /// Its icon when it is owned, and when it is locked.
    Sprite enabled;
    Sprite disabled;

    bool isSet() const { return static_cast<bool>(enabled); }
};

/// The catalogue of theme pictures.
struct ThemesSettings {
    std::vector<ThemeData> themes;

    /// The empty record for a blank name, or one that the catalogue lacks.
    ThemeData GetTheme(const std::string& name) const;
};

}  // namespace glimmora
